/*
 * Keeps the enabled lights in a list, newest last, and builds a frame's light data from that last
 * entry and the ambient colour in RenderSettings. Disabling the newest light hands the role back
 * to the one enabled before it.
 */
#include "platform/graphics/Light.h"

#include <algorithm>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/reflection/Reflect.h"

namespace platform {

GELATOWER_REFLECT(Light, Component) {
    type.field("color", &Light::color).field("intensity", &Light::intensity);
}

namespace {
std::vector<Light*>& registry() {
    static std::vector<Light*> lights;
    return lights;
}
}  // namespace

void Light::onEnable() {
    registry().push_back(this);
}
void Light::onDisable() {
    std::erase(registry(), this);
}

Light* Light::current() {
    return registry().empty() ? nullptr : registry().back();
}

LightData Light::frameData() {
    LightData d;
    d.ambient = glm::vec3(RenderSettings::ambientLight);
    if (Light* light = current()) {
        d.direction = light->transform().forward();
        d.colour = glm::vec3(light->color);
        d.intensity = light->intensity;
    } else {
        // Without a light, direction and colour keep the defaults of LightData.
        d.intensity = 0.0f;
    }
    return d;
}

}  // namespace platform
