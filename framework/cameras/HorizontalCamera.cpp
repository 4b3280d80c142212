/*
 * Turns horizontal view settings into the vertical values a camera takes. Enabling and the setters
 * go through refresh, which looks up a camera if none is stored and applies at once; update
 * reapplies only when the aspect has changed. Both end in adjust, which remembers the aspect it
 * used.
 */
#include "framework/cameras/HorizontalCamera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/reflection/Reflect.h"

namespace Morv {

GELATOWER_REFLECT_NAMED(HorizontalCamera, platform::Component, "Morv.HorizontalCamera") {
    type.field("m_camera", &HorizontalCamera::m_camera, platform::Access::Private)
        .field("m_fieldOfView", &HorizontalCamera::m_fieldOfView, platform::Access::Private)
        .field("m_orthographicSize", &HorizontalCamera::m_orthographicSize, platform::Access::Private)
        .field("_fovMinMax", &HorizontalCamera::_fovMinMax, platform::Access::Private);
}

void HorizontalCamera::setFieldOfView(float degrees) {
    if (degrees == m_fieldOfView) return;
    m_fieldOfView = degrees;
    refresh();
}

void HorizontalCamera::setOrthographicSize(float size) {
    if (size == m_orthographicSize) return;
    m_orthographicSize = size;
    refresh();
}

void HorizontalCamera::refresh() {
    if (!m_camera) m_camera = getComponent<platform::Camera>();
    if (platform::Camera* camera = m_camera.get()) adjust(*camera, camera->aspect());
}

void HorizontalCamera::update() {
    platform::Camera* camera = m_camera.get();
    // Relies on the camera refresh has stored; no lookup happens per frame.
    if (camera && camera->aspect() != lastAspect) adjust(*camera, camera->aspect());
}

void HorizontalCamera::adjust(platform::Camera& camera, float aspect) {
    constexpr float toRadians = std::numbers::pi_v<float> / 180.0f;
    lastAspect = aspect;
    // The tangent of the half angle is half the view width at unit distance; dividing by aspect
    // gives half the height. For 60 degrees at aspect 2: 0.577 / 2 = 0.289, whose arctangent is
    // 16.1, so about 32.2 degrees.
    const float vertical = 2.0f * std::atan(std::tan(m_fieldOfView * toRadians * 0.5f) / aspect) / toRadians;
    // Written as max then min so that bounds authored the wrong way round give the maximum, not undefined.
    camera.fieldOfView = std::min(std::max(vertical, _fovMinMax.x), _fovMinMax.y);
    camera.orthographicSize = m_orthographicSize / aspect;
}

}  // namespace Morv
