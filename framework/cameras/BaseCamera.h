#pragma once
// BaseCamera<T>: a follow camera. Its scene object carries a platform::Camera, an AudioListener and this
// component; it keeps the object at a fixed offset from a target transform, placed exactly or smoothed,
// tracking the target only on the chosen world axes, and can hand over from one target to another over
// one second. T is the enumeration of camera kinds the camera manager registers it under.
//
// Sections: public operations; the engine hooks; the follow step; the target transition; fields.
//
// Follow step (updateLogic), on the phase `_updateMethod` names, while following is not paused:
//   P = the target's world position, with each untracked axis taken from `_initialTargetPosition` (the
//       target's position when the camera was created, or (0, 0, 0) if it had none then);
//   desired position = P + target rotation * `_positionOffset` (on all three axes, whatever the flags);
//   desired rotation = target rotation * rotation of the Euler angles `_rotationOffset` (degrees);
//   direct: placed there; smoothed: the rotation turns by the fraction dt / `_rotationTime` of the rest
//   (a fixed fraction per step, not a fixed-duration turn) and the position takes one critically damped
//   spring step with smoothing time `_smoothTime` and no speed limit.
// A disabled camera (disableCamera) keeps following, so it is in place when it is shown again.
//
// Target transition (changeTarget with instant false): the camera follows its own transition target
// object, "__TransitionTarget_" + the camera object's name (a child made at creation), which every step is
// placed at the blend from the old target's placement at the change towards the new target's current
// placement, by the seconds accumulated since the change: the first step uses 0, and the first step that
// begins with one second or more puts the object exactly on the new target and hands the camera over.
// Being the camera's child, the object would be dragged along when the camera moves; every step puts it
// back where its blend placed it, so a further gradual change starts from there.

#include <algorithm>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <stdexcept>

#include "framework/cameras/AudioListener.h"
#include "framework/cameras/CameraUpdateMethod.h"
#include "framework/utility/MathExtension.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/reflection/FieldInfo.h"
#include "platform/reflection/Reflected.h"

namespace Morv {

template <typename T>
class BaseCamera : public platform::Component {
  public:
    // Records the current target as the previous one. Instant: follows `newTarget` from the next step on
    // and ends a running target transition. Not instant: starts a one-second target transition, which
    // needs a current target (std::logic_error without one). `newTarget` may be nullptr only when instant.
    void changeTarget(platform::Transform* newTarget, bool instant = true);
    void setSmoothFollow(bool state) { _useSmooth = state; }

    // Output on or off: the camera and audio-listener components. Following goes on either way.
    void disableCamera() { setOutput(false); }
    void enableCamera() { setOutput(true); }

    // Pauses and resumes following; smoothing resumes with the velocity it had.
    void stopFollow() { _doNotUpdate = true; }
    void startFollow() { _doNotUpdate = false; }
    void changeFollowStates(bool x, bool y, bool z) {
        _followX = x;
        _followY = y;
        _followZ = z;
    }

    T type() const { return _type; }
    bool isTransitionCamera() const { return _isTransitionCamera; }
    // The camera component on this object, or nullptr when it has none.
    platform::Camera* camera() const { return _camera ? _camera.get() : getComponent<platform::Camera>(); }
    // Vertical field of view of the camera component, degrees; 0 (and writes ignored) without one.
    float FOV() const { return camera() ? camera()->fieldOfView : 0.0f; }
    void setFOV(float degrees) {
        if (platform::Camera* c = camera()) c->fieldOfView = degrees;
    }

    // Registers the authored fields on `type`: call it from the GELATOWER_REFLECT of the instance for the
    // game's kind enumeration.
    template <typename Type>
    static void reflectFields(platform::TypeBuilder<Type>& type);

  protected:
    void awake() override;
    void update() override {
        if (_updateMethod == CameraUpdateMethod::Default && !_doNotUpdate) updateLogic();
    }
    void fixedUpdate() override {
        if (_updateMethod == CameraUpdateMethod::Fixed && !_doNotUpdate) updateLogic();
    }
    void lateUpdate() override {
        if (_updateMethod == CameraUpdateMethod::Late && !_doNotUpdate) updateLogic();
    }
    // The follow step; dt is the length of the step it runs in (Time::deltaTime, the fixed step inside
    // fixedUpdate).
    virtual void updateLogic();

  private:
    void setOutput(bool on);
    // Moves the transition target object along its blend and hands over once a second has passed.
    void stepTargetTransition(float dt);
    // The smoothed placement: a fixed fraction of the turn and one spring step of the position.
    void smoothTowards(platform::Transform& own, const glm::vec3& desiredPosition,
                       const glm::quat& desiredRotation, float dt);

    // Authored.
    platform::Ref<platform::Transform> _target;
    T _type{};
    CameraUpdateMethod _updateMethod = CameraUpdateMethod::Default;
    glm::vec3 _positionOffset{0.0f};
    glm::vec3 _rotationOffset{0.0f};  // Euler degrees
    bool _followX = false;
    bool _followY = false;
    bool _followZ = false;
    bool _isTransitionCamera = false;
    bool _useSmooth = false;
    float _smoothTime = 0.1f;    // seconds
    float _rotationTime = 0.5f;  // seconds; divisor of the smoothed rotation's per-step factor

    // Run-time state.
    bool _doNotUpdate = false;
    platform::Ref<platform::Transform> _cachedTransform;
    glm::vec3 _velocity{0.0f};  // units per second, the smoothed position's spring state
    glm::vec3 _targetPosition{0.0f};
    glm::vec3 _initialTargetPosition{0.0f};
    glm::quat _targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float _deltaTime = 0.0f;
    platform::Ref<platform::Camera> _camera;
    platform::Ref<AudioListener> _audioListener;
    bool _targetTransitionActive = false;
    float _transitionElapsedTime = 0.0f;  // seconds
    glm::vec3 _prevTargetPosition{0.0f};
    glm::quat _prevTargetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    platform::Ref<platform::Transform> _prevTarget;
    platform::Ref<platform::Transform> _transitionTarget;
    platform::Ref<platform::Transform> _originalTarget;
};

// ---- public operations ----

template <typename T>
void BaseCamera<T>::changeTarget(platform::Transform* newTarget, bool instant) {
    _prevTarget = _target;
    if (instant) {
        _target = newTarget;
        _targetTransitionActive = false;
        _transitionElapsedTime = 0.0f;
        return;
    }
    platform::Transform* previous = _prevTarget.get();
    if (!previous)
        throw std::logic_error("[BaseCamera::changeTarget] A gradual change needs a current target!");
    if (!newTarget) throw std::logic_error("[BaseCamera::changeTarget] A gradual change needs a new target!");
    _originalTarget = newTarget;
    _prevTargetPosition = previous->position();
    _prevTargetRotation = previous->rotation();
    _transitionElapsedTime = 0.0f;
    _target = _transitionTarget;
    _targetTransitionActive = true;
}

template <typename T>
void BaseCamera<T>::setOutput(bool on) {
    if (platform::Camera* c = camera()) c->setEnabled(on);
    AudioListener* listener = _audioListener ? _audioListener.get() : getComponent<AudioListener>();
    if (listener) listener->setEnabled(on);
}

// ---- the engine hooks ----

template <typename T>
void BaseCamera<T>::awake() {
    platform::Transform& own = transform();
    platform::SceneObject& holder =
        platform::SceneObject::create("__TransitionTarget_" + sceneObject().name());
    holder.transform().setParent(&own, true);
    _transitionTarget = &holder.transform();

    _camera = getComponent<platform::Camera>();
    _audioListener = getComponent<AudioListener>();
    _cachedTransform = &own;

    if (platform::Transform* target = _target.get()) {
        // The first placement ignores the follow flags.
        glm::quat rotation = target->rotation();
        own.setPositionAndRotation(target->position() + rotation * _positionOffset,
                                   rotation * platform::Transform::fromEuler(_rotationOffset));
        _initialTargetPosition = target->position();
    }
}

// ---- the follow step ----

template <typename T>
void BaseCamera<T>::updateLogic() {
    if (!_target) return;
    const float dt = platform::Time::deltaTime();
    if (_targetTransitionActive) stepTargetTransition(dt);

    platform::Transform& target = *_target;
    const glm::vec3 targetPosition = target.position();
    const glm::quat targetRotation = target.rotation();
    glm::vec3 followed = targetPosition;
    if (!_followX) followed.x = _initialTargetPosition.x;
    if (!_followY) followed.y = _initialTargetPosition.y;
    if (!_followZ) followed.z = _initialTargetPosition.z;

    const glm::vec3 desiredPosition = followed + targetRotation * _positionOffset;
    const glm::quat desiredRotation = targetRotation * platform::Transform::fromEuler(_rotationOffset);

    platform::Transform& own = *_cachedTransform;
    if (_useSmooth) {
        smoothTowards(own, desiredPosition, desiredRotation, dt);
    } else {
        own.setPositionAndRotation(desiredPosition, desiredRotation);
    }
    // The transition target is a child of this camera, so moving the camera has just dragged it along:
    // put it back where the blend placed it, which is where a further gradual change starts from.
    if (&target == _transitionTarget.get()) target.setPositionAndRotation(targetPosition, targetRotation);
}

template <typename T>
void BaseCamera<T>::smoothTowards(platform::Transform& own, const glm::vec3& desiredPosition,
                                  const glm::quat& desiredRotation, float dt) {
    _targetPosition = desiredPosition;
    _targetRotation = desiredRotation;
    _deltaTime = dt;
    const float turn = _rotationTime > 0.0f ? std::clamp(dt / _rotationTime, 0.0f, 1.0f) : 1.0f;
    const glm::quat rotation = glm::slerp(own.rotation(), desiredRotation, turn);
    const glm::vec3 position = Math::MathExtension::smoothDamp(
        own.position(), desiredPosition, _velocity, _smoothTime, std::numeric_limits<float>::infinity(), dt);
    own.setPositionAndRotation(position, rotation);
}

// ---- the target transition ----

template <typename T>
void BaseCamera<T>::stepTargetTransition(float dt) {
    platform::Transform& next = *_originalTarget;
    const float progress = std::clamp(_transitionElapsedTime, 0.0f, 1.0f);
    // Written as a weighted sum so that progress 1 gives the new target's position exactly.
    const glm::vec3 position = _prevTargetPosition * (1.0f - progress) + next.position() * progress;
    _transitionTarget->setPositionAndRotation(position,
                                              glm::slerp(_prevTargetRotation, next.rotation(), progress));
    if (_transitionElapsedTime >= 1.0f) {
        _target = _originalTarget;
        _targetTransitionActive = false;
        _transitionElapsedTime = 0.0f;
    }
    _transitionElapsedTime += dt;
}

// ---- fields ----

template <typename T>
template <typename Type>
void BaseCamera<T>::reflectFields(platform::TypeBuilder<Type>& type) {
    constexpr platform::Access hidden = platform::Access::Private;
    type.field("_target", &BaseCamera::_target, hidden)
        .field("_type", &BaseCamera::_type, hidden)
        .field("_updateMethod", &BaseCamera::_updateMethod, hidden)
        .field("_positionOffset", &BaseCamera::_positionOffset, hidden)
        .field("_rotationOffset", &BaseCamera::_rotationOffset, hidden)
        .field("_followX", &BaseCamera::_followX, hidden)
        .field("_followY", &BaseCamera::_followY, hidden)
        .field("_followZ", &BaseCamera::_followZ, hidden)
        .field("_isTransitionCamera", &BaseCamera::_isTransitionCamera, hidden)
        .field("_useSmooth", &BaseCamera::_useSmooth, hidden)
        .field("_smoothTime", &BaseCamera::_smoothTime, hidden)
        .field("_rotationTime", &BaseCamera::_rotationTime, hidden);
}

}  // namespace Morv
