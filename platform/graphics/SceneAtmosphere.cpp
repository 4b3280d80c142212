/*
 * Exposes the component's authored values to reflection and, on enabling, copies them into
 * RenderSettings, which is shared by the whole program. The copy is one-way and happens once per
 * enable, so a field changed later shows only after the next enable, and of several such
 * components the last one enabled wins.
 */
#include "platform/graphics/SceneAtmosphere.h"

#include "platform/graphics/RenderSettings.h"
#include "platform/reflection/Reflect.h"

namespace platform {

GELATOWER_REFLECT(SceneAtmosphere, Component) {
    type.field("skyGradient", &SceneAtmosphere::skyGradient)
        .field("skyByHeight", &SceneAtmosphere::skyByHeight)
        .field("skyColor", &SceneAtmosphere::skyColor)
        .field("skyTop", &SceneAtmosphere::skyTop)
        .field("skyBottom", &SceneAtmosphere::skyBottom)
        .field("fog", &SceneAtmosphere::fog)
        .field("fogColor", &SceneAtmosphere::fogColor)
        .field("fogStart", &SceneAtmosphere::fogStart)
        .field("fogEnd", &SceneAtmosphere::fogEnd)
        .field("ambientLight", &SceneAtmosphere::ambientLight)
        .field("shadowDistance", &SceneAtmosphere::shadowDistance);
}

void SceneAtmosphere::onEnable() {
    if (skyGradient)
        RenderSettings::setSkyGradient(skyTop, skyBottom);
    else
        RenderSettings::setSkyColor(skyColor);
    // Written even when fog is off, so fog set by an earlier scene does not linger.
    RenderSettings::setFog(fog, fogColor, fogStart, fogEnd);
    RenderSettings::ambientLight() = ambientLight;
    RenderSettings::settings().shadowDistance = shadowDistance;
    RenderSettings::settings().gradientByHeight = skyByHeight;
}

}  // namespace platform
