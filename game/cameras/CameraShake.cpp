/*
 * Displaces the drawing camera in lateUpdate and takes the displacement off in the next update, so
 * offsets never pile up from frame to frame. The two steps share _shaken, _offset and
 * _shakenPosition; a cut in the row only refills the time left, so a new cut during a shake
 * restarts it at full strength.
 */
#include "game/cameras/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "game/utility/ScreenProjection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/reflection/Reflect.h"

GELATOWER_REFLECT(CameraShake, platform::Component) {
    type.field("_duration", &CameraShake::_duration, platform::Access::Private)
        .field("_amplitude", &CameraShake::_amplitude, platform::Access::Private);
}

namespace {

// Wobble frequencies along the camera's right and up axes, radians per second: unrelated, so the path
// does not repeat within a shake.
constexpr float kRightFrequency = 53.0f;
constexpr float kUpFrequency = 41.0f;

}  // namespace

void CameraShake::awake() {
    _duration = std::clamp(_duration, 0.0f, kMaxDuration);
    RowChanges::changed().subscribe(*this, [this](const RowChange& change) {
        if (change.kind == RowChangeKind::Cut && enabled() && sceneObject().activeInHierarchy()) shake();
    });
}

void CameraShake::shake() {
    _left = _duration;
}

void CameraShake::update() {
    platform::Transform* shaken = _shaken.get();
    if (!shaken) return;
    // An exact match shows that nothing has placed the camera since; otherwise subtracting the
    // offset would shift the new position.
    if (shaken->position() == _shakenPosition) shaken->setPosition(_shakenPosition - _offset);
    _shaken = nullptr;
}

void CameraShake::lateUpdate() {
    if (_left <= 0.0f || _duration <= 0.0f) return;
    // Time is taken off first, so the frame that reaches zero adds no offset. With a duration of
    // 0.2 and a frame of 0.05, 0.15 is left and the strength is three quarters of _amplitude.
    _left = std::max(0.0f, _left - platform::Time::deltaTime());
    platform::Camera* camera = ScreenProjection::drawingCamera();
    if (!camera || _left <= 0.0f) return;
    platform::Transform& placed = camera->transform();
    const float elapsed = _duration - _left;
    const float strength = _amplitude * (_left / _duration);
    _offset = placed.right() * (strength * std::sin(elapsed * kRightFrequency)) +
              placed.up() * (strength * std::sin(elapsed * kUpFrequency + 1.3f));
    _shakenPosition = placed.position() + _offset;
    placed.setPosition(_shakenPosition);
    _shaken = &placed;
}
