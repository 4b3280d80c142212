/*
 * Sprite creation goes through the running render system's device, while the three coordinate
 * setters share one function that reads, edits and writes back the whole world position. No helper
 * here uses the dispatcher.
 */
#include "framework/core/MorvExtensions.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/graphics/RenderSystem.h"

namespace Morv {

float MorvExtensions::random(const glm::vec2& range) {
    return platform::Random::range(range.x, range.y);
}

namespace {

// Sets world coordinate `axis` of the rectangle's object and returns its previous value.
float setWorldCoordinate(platform::RectTransform& rect, int axis, float value) {
    platform::Transform& transform = rect.transform();
    glm::vec3 position = transform.position();
    // Taken before the overwrite, so passing the result back restores the coordinate: at (1, 2,
    // 3), setY with 5 writes (1, 5, 3) and returns 2. The axis must be 0, 1 or 2.
    const float previous = position[axis];
    position[axis] = value;
    transform.setPosition(position);
    return previous;
}

}  // namespace

platform::Sprite MorvExtensions::convertToSprite(const platform::TextureData& texture) {
    platform::RenderSystem* system = platform::Engine::running<platform::RenderSystem>();
    if (!system) {
        platform::Log::warning("[MorvExtensions::convertToSprite] No render device is running");
        return {};
    }
    // Fields other than the texture and pixel size keep their defaults; a 64 by 32 texture gives
    // pixelSize (64, 32).
    platform::Sprite sprite;
    sprite.texture = system->device().createTexture(texture);
    sprite.pixelSize = {static_cast<float>(texture.width), static_cast<float>(texture.height)};
    return sprite;
}

void MorvExtensions::setAlpha(platform::Graphic& widget, float alpha) {
    widget.setAlpha(alpha);
}

void MorvExtensions::setScale(platform::RectTransform& rect, float scale) {
    // The single-argument vec3 constructor fills all three axes, z included.
    rect.transform().setLocalScale(glm::vec3(scale));
}

float MorvExtensions::setX(platform::RectTransform& rect, float x) {
    return setWorldCoordinate(rect, 0, x);
}

float MorvExtensions::setY(platform::RectTransform& rect, float y) {
    return setWorldCoordinate(rect, 1, y);
}

float MorvExtensions::setZ(platform::RectTransform& rect, float z) {
    return setWorldCoordinate(rect, 2, z);
}

}  // namespace Morv
