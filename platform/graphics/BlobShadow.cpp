#include "platform/graphics/BlobShadow.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/reflection/Reflect.h"

namespace platform {

namespace {

// World units the disc floats above the ground: enough for a 24-bit depth buffer at the game's view
// distances, too little to see.
constexpr float kLift = 0.02f;

}  // namespace

GELATOWER_REFLECT(BlobShadow, Component) {
    type.field("radius", &BlobShadow::radius).field("opacity", &BlobShadow::opacity).field("drop", &BlobShadow::drop);
}

const std::vector<BlobShadow*>& BlobShadow::all() {
    return Engine::enabledMembers<BlobShadow>();
}

glm::mat4 BlobShadow::groundMatrix() const {
    const glm::vec3 ground = transform().position() - glm::vec3(0.0f, drop - kLift, 0.0f);
    const float diameter = 2.0f * radius;
    return glm::scale(glm::translate(glm::mat4(1.0f), ground), glm::vec3(diameter, 1.0f, diameter));
}

void BlobShadow::onEnable() {
    Engine::current().enabled<BlobShadow>().add(*this);
}

void BlobShadow::onDisable() {
    Engine::current().enabled<BlobShadow>().remove(*this);
}

}  // namespace platform
