#pragma once
// Animator: plays an AnimatorController's states on this object and its named descendants.
//
// Evaluated in lateUpdate, every frame while enabled, so triggers and parameters set during update,
// frame tasks and property animations of the same frame are seen; a disabled animator stops evaluating
// and keeps its pose and parameters. Each layer runs one state, or a cross-fade between two that blends
// positions and scales linearly and rotations by slerp. Properties animated by only one side of a fade
// blend against the pose the object had when the controller was set. Layers after the first override
// earlier ones by their weight.
//
// Transitions are checked when no fade is running on the layer: "any state" transitions first, then
// those from the current state, in authored order; the first whose conditions all hold (and whose exit
// time has passed, if it has one) starts. Triggers it uses are consumed. An any-state transition never
// restarts the state it leads to. Time advances by deltaTime x speed x the state's speed.
// Unknown states and parameters, or a parameter of another type, are refused with a warning.

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animator/AnimatorController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {

class Transform;

struct AnimatorStateInfo {
    int nameHash = 0;
    float normalizedTime = 0.0f;  // time / length; grows past 1 as a looping state repeats
    float length = 0.0f;          // seconds
    bool loop = false;
};

class Animator : public Component {
  public:
    // play's default: keep the time of a state that is already playing, else start from 0.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    // Playback speed multiplier. Default 1.
    float speed = 1.0f;
    // Asset path of the controller taken on awake ("animators/Character.json"); empty: code sets one.
    // Animators naming the same file share one loaded controller.
    std::string controllerPath;

    // Takes the controller, binds its properties below this object and enters each layer's default state.
    void setController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // `layer` -1: every layer that has the state.
    void play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
    void play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
    // Fade over a fraction of the current state's length; the target starts at normalizedTimeOffset.
    void crossFade(std::string_view state, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = 0);
    void crossFade(int stateHash, float normalizedDuration, int layer = -1, float normalizedTimeOffset = 0);
    // Fade over `seconds`; the target starts `fixedTimeOffset` seconds in.
    void crossFadeInFixedTime(std::string_view state, float seconds, int layer = -1,
                              float fixedTimeOffset = 0);
    void crossFadeInFixedTime(int stateHash, float seconds, int layer = -1, float fixedTimeOffset = 0);

    void setTrigger(std::string_view name);
    void setTrigger(int hash);
    void resetTrigger(std::string_view name);
    void resetTrigger(int hash);
    void setFloat(std::string_view name, float value);
    void setFloat(int hash, float value);
    float getFloat(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    bool getTrigger(std::string_view name) const;

    int layerCount() const { return static_cast<int>(layers_.size()); }
    // Throws std::logic_error for a layer outside 0..layerCount()-1.
    AnimatorStateInfo currentState(int layer) const;
    bool isInTransition(int layer) const;

    // Advances every layer by `deltaTime` seconds (before speed) and applies the pose.
    void evaluate(float deltaTime);
    // Takes the controller named by controllerPath unless one is set already; a path outside the assets
    // folder, a missing file or a malformed controller is logged as an error and leaves none.
    void awake() override;
    void lateUpdate() override;

  private:
    using Type = AnimatorController::ParameterType;
    struct LayerRun {
        int state = -1;
        float time = 0.0f;  // seconds into the state
        int next = -1;      // target of the running fade, or -1
        float nextTime = 0.0f;
        float fadeElapsed = 0.0f, fadeDuration = 0.0f;
    };
    struct Bound {
        Ref<Transform> target;
        glm::vec3 rest{0.0f};
        glm::quat restRotation{1, 0, 0, 0};
    };

    void fade(const char* operation, int stateHash, int layer, float seconds, float targetTime,
              bool normalized);
    int parameter(const char* operation, int hash, std::string_view label, Type type) const;
    float stateLength(int layer, int state) const;
    bool conditionsHold(const AnimatorController::Transition& t) const;
    void applyLayer(int layer);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<LayerRun> layers_;
    std::vector<float> values_;  // parameter values, by parameter index (bools and triggers 0 or 1)
    std::vector<Bound> bound_;
    std::vector<glm::vec3> poseA_, poseB_;  // per binding scratch for one layer's two states
    std::vector<glm::quat> rotA_, rotB_;
    std::vector<char> hasA_, hasB_;
};

}  // namespace platform
