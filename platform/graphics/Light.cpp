/*
 * Supplies the one directional light that a frame is lit with. Enabling and disabling maintain the
 * engine's list, active() takes its last entry, and frameData() copies that light's values next to
 * the ambient colour.
 */
#include "platform/graphics/Light.h"

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/reflection/Reflect.h"

namespace platform {

GELATOWER_REFLECT(Light, Component) {
    type.field("color", &Light::color).field("intensity", &Light::intensity);
}

void Light::onEnable() {
    Engine::current().enabled<Light>().add(*this);
}
void Light::onDisable() {
    Engine::current().enabled<Light>().remove(*this);
}

Light* Light::active() {
    const std::vector<Light*>& lights = Engine::enabledMembers<Light>();
    return lights.empty() ? nullptr : lights.back();
}

LightData Light::frameData() {
    LightData d;
    d.ambient = glm::vec3(RenderSettings::ambientLight());
    if (Light* light = active()) {
        d.direction = light->transform().forward();
        d.colour = glm::vec3(light->color);
        d.intensity = light->intensity;
    } else {
        // Without a light the intensity is set to zero explicitly; direction and colour keep
        // LightData's defaults.
        d.intensity = 0.0f;
    }
    return d;
}

}  // namespace platform
