#pragma once
// BaseCameraManager<T>: the scene singleton that owns the follow cameras under the object tagged
// "CameraParentTag", registers each under its kind T, keeps one showing and switches between them, at
// once or by a timed, eased blend flown by the camera marked as transition camera.
//
// Sections: the blend record; public operations; the engine hooks; switching; the blend step; helpers.
//
// The camera parent is looked up when the manager is created, so it must be active by then: in a scene,
// list it before the manager's object (or put the manager on it). Every direct child of the parent
// carries a BaseCamera<T>.
//
// Blends: switchCamera with a positive duration turns off both end cameras' outputs, makes the
// destination current at once (activeCamera reports it from then on) and queues a blend. Blends run one
// after another in the after-frame step: the first step places the transition camera on the source
// camera, then every step adds frame time / duration to the progress (clamped to [0, 1]), eases it (the
// eased factor clamped to [0, 1] too, so overshooting curves do not overshoot) and places the transition
// camera between the two cameras' current placements (position and field of view by linear blend,
// rotation by normalised linear blend along the shorter way). The blend ends in the step in which the
// transition camera reaches the destination's position, at the latest when the progress reaches 1: the
// destination shows, then the callback receives it. A queued blend starts in the after-frame step after
// the one that ended its predecessor.
//
// While enabled the manager answers the framework event "ChangeCamera" (payload: a T) with a one-second
// linear blend without callback.

#include <algorithm>
#include <deque>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/cameras/BaseCamera.h"
#include "framework/core/BaseSingleton.h"
#include "framework/core/Event.h"
#include "framework/core/MorvExtensions.h"
#include "platform/animation/Ease.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/reflection/EnumNames.h"

namespace Morv {

template <typename T>
class BaseCameraManager : public BaseSingleton<BaseCameraManager<T>> {
  public:
    using CameraCallback = std::function<void(BaseCamera<T>&)>;

    // One blend between two cameras, flown by the transition camera.
    struct CustomTransition {
        platform::Ref<BaseCamera<T>> from;
        platform::Ref<BaseCamera<T>> to;
        platform::Ref<BaseCamera<T>> transition;
        float duration = 0.0f;     // seconds, above 0
        float elapsedTime = 0.0f;  // progress, 0 to 1
        platform::Ease ease = platform::Ease::Linear;
        CameraCallback onCompleteCallback;  // receives `to`; may be empty

        void initialize(BaseCamera<T>& transitionCamera, BaseCamera<T>& source, BaseCamera<T>& destination,
                        float seconds, platform::Ease curve, CameraCallback onComplete) {
            transition = &transitionCamera;
            from = &source;
            to = &destination;
            duration = seconds;
            elapsedTime = 0.0f;
            ease = curve;
            onCompleteCallback = std::move(onComplete);
        }
    };

    static inline const std::string CameraTag = "CameraParentTag";
    static inline const std::string ChangeCameraEvent = "ChangeCamera";

    // ---- public operations ----

    // Registers the direct children of the camera parent, in child order (a later camera of a kind
    // replaces an earlier one), turns every output off and shows the first. Throws std::logic_error,
    // changing nothing, when the parent was not found or a child carries no BaseCamera<T>.
    virtual void initialize();

    // Makes the camera of `type` current: at once when `duration` (seconds) is 0 or less (no callback),
    // else by a blend whose end calls `onCallback` with it. With no current camera it shows at once and
    // the callback is called at once; to the current camera with a positive duration nothing happens.
    // An unknown or destroyed kind throws (bringCamera) with nothing changed.
    void switchCamera(T type, float duration = 1.0f, platform::Ease easeType = platform::Ease::Linear,
                      CameraCallback onCallback = {});

    // Sets the current camera aside (its object deactivated) and activates the camera of `type`; nothing
    // when the current camera is on the stack already. Works on object activation only, not outputs.
    void pushCamera(T type);
    // Deactivates the current camera's object and makes the top of the stack current and active again.
    // Throws std::logic_error on an empty stack.
    void popCamera();

    // The registered camera of `type`. Throws std::out_of_range for a kind never registered and
    // std::runtime_error "[CameraManager::bringCamera] '{kind}' camera cannot be found!" when it has
    // been destroyed.
    BaseCamera<T>& bringCamera(T type) const;

    // The camera component of the current camera, or nullptr.
    platform::Camera* activeCamera() const {
        BaseCamera<T>* current = _currentCamera.get();
        return current ? current->camera() : nullptr;
    }
    // The cameras found under the parent by the last initialize, in child order.
    const std::vector<platform::Ref<BaseCamera<T>>>& cameras() const { return _selectedCameras; }
    // The current follow camera, or nullptr.
    BaseCamera<T>* currentCamera() const { return _currentCamera.get(); }
    // A blend is running; blends waiting behind it are counted by pendingTransitions.
    bool busy() const { return _busy; }
    size_t pendingTransitions() const { return _customTransitionOperations.size(); }

  protected:
    // ---- the engine hooks ----

    void awake() override {
        BaseSingleton<BaseCameraManager<T>>::awake();
        if (!this->isRegisteredInstance()) return;
        if (platform::SceneObject* parent = platform::SceneObject::findWithTag(CameraTag))
            _PARENT = &parent->transform();
    }
    void onEnable() override {
        MorvExtensions::addListener(this, ChangeCameraEvent, &BaseCameraManager::onChangeCamera);
    }
    void onDisable() override {
        MorvExtensions::removeListener(this, ChangeCameraEvent, &BaseCameraManager::onChangeCamera);
    }
    // The blend step.
    void lateUpdate() override { stepTransition(platform::Time::deltaTime()); }

  private:
    void onChangeCamera(platform::SceneObject*, Event<T>& event) {
        switchCamera(event.data(), 1.0f, platform::Ease::Linear, {});
    }
    void dynamicTransition(BaseCamera<T>& from, BaseCamera<T>& to, float duration, platform::Ease ease,
                           CameraCallback onCallback);
    void stepTransition(float deltaTime);
    static std::string kindName(T type);
    static glm::quat blendRotation(const glm::quat& from, const glm::quat& to, float factor);

    platform::Ref<BaseCamera<T>> _transitionCamera;
    std::vector<platform::Ref<BaseCamera<T>>> _selectedCameras;
    platform::Ref<BaseCamera<T>> _currentCamera;
    std::map<T, platform::Ref<BaseCamera<T>>> _cachedDict;
    std::vector<platform::Ref<BaseCamera<T>>> _cameraStack;  // top at the back
    platform::Ref<platform::Transform> _PARENT;
    // First in, first out; the head is the running blend while _busy.
    std::deque<CustomTransition> _customTransitionOperations;
    bool _busy = false;
};

// ---- switching ----

template <typename T>
void BaseCameraManager<T>::initialize() {
    platform::Transform* parent = _PARENT.get();
    if (!parent)
        throw std::logic_error("[CameraManager::initialize] No object tagged '" + CameraTag +
                               "' was active when the manager was created!");
    std::vector<BaseCamera<T>*> found;
    for (platform::Transform* child : parent->children()) {
        auto* camera = child->sceneObject().template getComponent<BaseCamera<T>>();
        if (!camera)
            throw std::logic_error("[CameraManager::initialize] '" + child->name() +
                                   "' under the camera parent carries no camera!");
        found.push_back(camera);
    }

    // Earlier registrations are forgotten; their cameras are children of the parent and come back below.
    _cachedDict.clear();
    _selectedCameras.clear();
    _transitionCamera = nullptr;
    for (BaseCamera<T>* camera : found) {
        platform::Log::info("Camera: " + camera->sceneObject().name() + " added list.");
        _selectedCameras.emplace_back(camera);
    }
    for (BaseCamera<T>* camera : found) {
        _cachedDict[camera->type()] = camera;
        if (camera->isTransitionCamera()) _transitionCamera = camera;
    }
    for (BaseCamera<T>* camera : found) camera->disableCamera();
    _currentCamera = found.empty() ? nullptr : found.front();
    if (!found.empty()) found.front()->enableCamera();
}

template <typename T>
void BaseCameraManager<T>::switchCamera(T type, float duration, platform::Ease easeType,
                                        CameraCallback onCallback) {
    BaseCamera<T>* from = _currentCamera.get();
    BaseCamera<T>& to = bringCamera(type);
    if (!from) {
        to.enableCamera();
        _currentCamera = &to;
        if (onCallback) onCallback(to);
    } else if (duration <= 0.0f) {
        from->disableCamera();
        to.enableCamera();
        _currentCamera = &to;
    } else if (from != &to) {
        dynamicTransition(*from, to, duration, easeType, std::move(onCallback));
    }
}

template <typename T>
void BaseCameraManager<T>::dynamicTransition(BaseCamera<T>& from, BaseCamera<T>& to, float duration,
                                             platform::Ease ease, CameraCallback onCallback) {
    BaseCamera<T>* transition = _transitionCamera.get();
    if (!transition)
        throw std::logic_error("[CameraManager::switchCamera] No transition camera is registered!");
    from.disableCamera();
    to.disableCamera();
    _currentCamera = &to;
    transition->enableCamera();
    _customTransitionOperations.emplace_back().initialize(*transition, from, to, duration, ease,
                                                          std::move(onCallback));
}

template <typename T>
void BaseCameraManager<T>::pushCamera(T type) {
    if (std::find(_cameraStack.begin(), _cameraStack.end(), _currentCamera) != _cameraStack.end()) return;
    // Looked up first, so that an unknown kind leaves the current camera where it was.
    BaseCamera<T>& next = bringCamera(type);
    BaseCamera<T>& current = *_currentCamera;
    _cameraStack.push_back(_currentCamera);
    current.sceneObject().setActive(false);
    next.sceneObject().setActive(true);
    _currentCamera = &next;
}

template <typename T>
void BaseCameraManager<T>::popCamera() {
    if (_cameraStack.empty())
        throw std::logic_error(
            "[CameraManager::popCamera] The camera stack is empty: pop only what was pushed!");
    _currentCamera->sceneObject().setActive(false);
    platform::Ref<BaseCamera<T>> top = _cameraStack.back();
    _cameraStack.pop_back();
    top->sceneObject().setActive(true);
    _currentCamera = top;
}

template <typename T>
BaseCamera<T>& BaseCameraManager<T>::bringCamera(T type) const {
    auto found = _cachedDict.find(type);
    if (found == _cachedDict.end())
        throw std::out_of_range("[CameraManager::bringCamera] '" + kindName(type) +
                                "' camera is not registered!");
    BaseCamera<T>* camera = found->second.get();
    if (!camera)
        throw std::runtime_error("[CameraManager::bringCamera] '" + kindName(type) +
                                 "' camera cannot be found!");
    return *camera;
}

// ---- the blend step ----

template <typename T>
void BaseCameraManager<T>::stepTransition(float deltaTime) {
    if (!_busy) {
        if (_customTransitionOperations.empty()) return;
        CustomTransition& next = _customTransitionOperations.front();
        platform::Transform& source = next.from->transform();
        next.transition->transform().setPositionAndRotation(source.position(), source.rotation());
        next.from->disableCamera();
        next.transition->enableCamera();
        next.elapsedTime = 0.0f;
        _busy = true;
    }
    CustomTransition& running = _customTransitionOperations.front();
    running.elapsedTime = std::clamp(running.elapsedTime + deltaTime / running.duration, 0.0f, 1.0f);
    const float factor = std::clamp(platform::evaluate(running.ease, running.elapsedTime), 0.0f, 1.0f);

    BaseCamera<T>& from = *running.from;
    BaseCamera<T>& to = *running.to;
    BaseCamera<T>& transition = *running.transition;
    const platform::Transform& a = from.transform();
    const platform::Transform& b = to.transform();
    const glm::vec3 destination = b.position();
    // A weighted sum, so that factor 1 gives the destination exactly and the blend ends by then.
    const glm::vec3 position = a.position() * (1.0f - factor) + destination * factor;
    transition.transform().setPositionAndRotation(position,
                                                  blendRotation(a.rotation(), b.rotation(), factor));
    transition.setFOV(from.FOV() * (1.0f - factor) + to.FOV() * factor);

    const glm::vec3 gap = destination - position;
    if (glm::dot(gap, gap) > std::numeric_limits<float>::denorm_min()) return;
    _busy = false;
    transition.disableCamera();
    to.enableCamera();
    CameraCallback callback = std::move(running.onCompleteCallback);
    _customTransitionOperations.pop_front();
    if (callback) callback(to);
}

// ---- helpers ----

template <typename T>
std::string BaseCameraManager<T>::kindName(T type) {
    if constexpr (platform::NamedEnum<T>) {
        for (const auto& entry : gelatowerEnumNames(T{}))
            if (entry.value == type) return std::string(entry.name);
    }
    return std::to_string(static_cast<long long>(type));
}

// Component-wise blend of the two quaternions, normalised; `to` is negated when the two lie more than
// half a turn apart in quaternion space, so the blend turns the shorter way and never passes through zero.
template <typename T>
glm::quat BaseCameraManager<T>::blendRotation(const glm::quat& from, const glm::quat& to, float factor) {
    const glm::quat end = glm::dot(from, to) < 0.0f ? -to : to;
    return glm::normalize(from * (1.0f - factor) + end * factor);
}

}  // namespace Morv
