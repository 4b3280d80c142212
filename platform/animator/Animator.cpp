/*
 * Turns controller data into poses on transforms, frame by frame. setController sizes the
 * per-parameter, per-layer and per-binding arrays to match the controller, so indexes stored in
 * its data work directly on values_, layers_ and bound_. play and fade change only a layer's entry
 * in layers_, and the parameter setters only values_; no transform moves until evaluate runs.
 * evaluate takes the layers in order, starts transitions, advances time and calls applyLayer,
 * which samples curves into scratch arrays and writes the transforms. Layer order matters, since a
 * later layer blends over what earlier ones have just written.
 */
#include "platform/animator/Animator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "platform/animator/StringHash.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/reflection/Reflect.h"

namespace platform {

GELATOWER_REFLECT(Animator, Component) {
    type.field("speed", &Animator::speed).field("controller", &Animator::controllerPath);
}

namespace {

// The controller of the file at `fullPath`, loaded once while any animator holds it.
std::shared_ptr<const AnimatorController> sharedController(const std::string& fullPath) {
    // Weak pointers keep this map from holding a controller alive: once the last animator lets go,
    // lock() returns null and the next request reads the file again. While one still holds it,
    // later edits to the file are not picked up.
    static std::map<std::string, std::weak_ptr<const AnimatorController>, std::less<>> loaded;
    if (auto it = loaded.find(fullPath); it != loaded.end())
        if (auto controller = it->second.lock()) return controller;
    std::shared_ptr<const AnimatorController> controller = AnimatorController::loadFile(fullPath);
    // A failed load is not stored, so the next animator naming the same file tries again. A
    // successful one replaces the expired entry for that path.
    if (controller) loaded[fullPath] = controller;
    return controller;
}

}  // namespace

void Animator::awake() {
    if (controllerPath.empty() || controller_) return;
    AssetDatabase& assets = AssetDatabase::shared();
    ReadContext ctx;
    ctx.file = "Animator of " + sceneObject().name();
    // Matches the field name registered for controllerPath above, so the context points at the
    // value the path was read from.
    ctx.pointer = "/controller";
    ctx.assets = &assets;
    try {
        AssetDatabase::checkPath(controllerPath, ctx, true);
    } catch (const ContentError& e) {
        Log::error("[Animator::awake] {0}", std::string(e.what()));
        return;
    }
    if (auto controller = sharedController(assets.fullPath(controllerPath)))
        setController(std::move(controller));
}

namespace {

using Controller = AnimatorController;

// Sample position of `time` seconds in a state of `length` seconds.
float clipTime(float time, float length, bool loop) {
    // A state without a clip has length 0, and fmod by 0 would give NaN. When looping, 2.5 s in a
    // 1 s clip samples at 0.5, and exactly 1 s wraps to 0; without looping both hold at 1.
    // Negative time, which a negative speed can produce, samples the start in either case.
    if (length <= 0.0f) return 0.0f;
    if (loop) return std::fmod(std::max(time, 0.0f), length);
    return std::clamp(time, 0.0f, length);
}

// Needs at least one key, sorted by ascending time; the controller reader ensures both. Outside
// the keyed range the nearest end key is held. Value and rotation are both written, and applyLayer
// uses the one that fits the binding's property.
void sampleCurve(const Controller::Curve& curve, float t, glm::vec3& value, glm::quat& rotation) {
    const auto& keys = curve.keys;
    // Finds the first key strictly later than t. With keys at 0, 1 and 2 and t = 1.25 that is the
    // key at 2, so a is the key at 1 and w is 0.25. When several keys share the time t, a is the
    // last of them, which makes the curve step there.
    auto after = std::upper_bound(keys.begin(), keys.end(), t,
                                  [](float v, const Controller::Key& k) { return v < k.time; });
    if (after == keys.begin()) {
        value = keys.front().value;
        rotation = keys.front().rotation;
    } else if (after == keys.end()) {
        value = keys.back().value;
        rotation = keys.back().rotation;
    } else {
        const Controller::Key& a = *(after - 1);
        const Controller::Key& b = *after;
        const float span = b.time - a.time;
        const float w = span > 0.0f ? (t - a.time) / span : 1.0f;
        value = glm::mix(a.value, b.value, w);
        rotation = glm::slerp(a.rotation, b.rotation, w);
    }
}

}  // namespace

// Drops all running states, fades and parameter values, even if the same controller is passed
// again. Passing null leaves the animator with no layers, so evaluate and the play calls find
// nothing to run.
void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    layers_.clear();
    values_.clear();
    bound_.clear();
    if (!controller_) return;
    // Bools and triggers are stored as exactly 0 or 1, whatever non-zero number the default holds:
    // a bool with default 5 starts as 1. The order of values_ must stay that of
    // controller_->parameters.
    for (const auto& p : controller_->parameters)
        values_.push_back(p.type == Type::Float || p.type == Type::Int
                              ? p.defaultValue
                              : (p.defaultValue != 0.0f ? 1.0f : 0.0f));
    for (const auto& layer : controller_->layers) layers_.push_back(LayerRun{layer.defaultState});
    for (const auto& b : controller_->bindings) {
        Transform* t = b.path.empty() ? &transform() : transform().find(b.path);
        if (!t)
            Log::warning("[Animator::setController] {0} has no descendant {1}", sceneObject().name(), b.path);
        // An entry is added even when no descendant was found, because bound_[b] must go on
        // matching bindings[b]. applyLayer skips such entries, so the other bindings still
        // animate.
        Bound out{Ref<Transform>(t)};
        if (t) {
            // The rest pose is read here, once. A controller set in the middle of an animation
            // therefore takes the pose of that moment as the one that half-animated properties
            // blend against.
            out.rest = b.property == Controller::Property::Scale ? t->localScale() : t->localPosition();
            out.restRotation = t->localRotation();
        }
        bound_.push_back(out);
    }
    const size_t n = controller_->bindings.size();
    poseA_.assign(n, glm::vec3(0.0f));
    poseB_.assign(n, glm::vec3(0.0f));
    rotA_.assign(n, glm::quat(1, 0, 0, 0));
    rotB_.assign(n, glm::quat(1, 0, 0, 0));
    hasA_.assign(n, 0);
    hasB_.assign(n, 0);
}

// Seconds of the state's clip, or 0 for a state without one. The state's own speed is not counted
// in, and both indexes must be valid, as they are not checked.
float Animator::stateLength(int layer, int state) const {
    const Controller::State& s = controller_->layers[layer].states[state];
    return s.clip >= 0 ? controller_->clips[s.clip].length : 0.0f;
}

void Animator::play(std::string_view state, int layer, float normalizedTime) {
    play(stringToHash(state), layer, normalizedTime);
}

void Animator::play(int stateHash, int layer, float normalizedTime) {
    bool found = false;
    for (int l = 0; l < layerCount(); ++l) {
        if (layer != -1 && l != layer) continue;
        const int state = controller_->layers[l].findState(stateHash);
        if (state < 0) continue;
        found = true;
        LayerRun& run = layers_[l];
        // Time is kept only if the state is already playing alone. During a fade from A to B,
        // play("A") with the default time restarts A at 0 and drops the fade.
        const bool keep = normalizedTime == kKeepTime && run.state == state && run.next < 0;
        // kKeepTime is replaced by 0 before the multiplication, since minus infinity times a
        // length would give no usable time. A normalizedTime of 0.5 in a 2 s state starts it at 1
        // s.
        if (!keep) run.time = (normalizedTime == kKeepTime ? 0.0f : normalizedTime) * stateLength(l, state);
        run.state = state;
        run.next = -1;
    }
    if (!found)
        Log::warning("[Animator::play] {0} has no state with hash {1}", sceneObject().name(), stateHash);
}

void Animator::crossFade(std::string_view state, float normalizedDuration, int layer,
                         float normalizedTimeOffset) {
    fade("crossFade", stringToHash(state), layer, normalizedDuration, normalizedTimeOffset, true);
}
void Animator::crossFade(int stateHash, float normalizedDuration, int layer, float normalizedTimeOffset) {
    fade("crossFade", stateHash, layer, normalizedDuration, normalizedTimeOffset, true);
}
void Animator::crossFadeInFixedTime(std::string_view state, float seconds, int layer, float fixedTimeOffset) {
    fade("crossFadeInFixedTime", stringToHash(state), layer, seconds, fixedTimeOffset, false);
}
void Animator::crossFadeInFixedTime(int stateHash, float seconds, int layer, float fixedTimeOffset) {
    fade("crossFadeInFixedTime", stateHash, layer, seconds, fixedTimeOffset, false);
}

// Shared by the four crossFade calls. `normalized` tells whether duration and targetTime are
// fractions of a state's length or plain seconds; `operation` only names the caller in the
// warning.
void Animator::fade(const char* operation, int stateHash, int layer, float duration, float targetTime,
                    bool normalized) {
    bool found = false;
    for (int l = 0; l < layerCount(); ++l) {
        if (layer != -1 && l != layer) continue;
        const int state = controller_->layers[l].findState(stateHash);
        if (state < 0) continue;
        found = true;
        LayerRun& run = layers_[l];
        if (run.next >= 0) {  // a fade in progress is cut short: its target becomes the source
            run.state = run.next;
            run.time = run.nextTime;
        }
        // Measured after the source was replaced above. If A was fading to B and B lasts 2 s, a
        // crossFade to C with 0.25 takes 0.5 s, whatever A's length. targetTime below is scaled by
        // the length of C instead.
        const float seconds = normalized && run.state >= 0 ? duration * stateLength(l, run.state) : duration;
        run.next = state;
        run.nextTime = normalized ? targetTime * stateLength(l, state) : targetTime;
        run.fadeElapsed = 0.0f;
        // A negative duration becomes 0, which makes the fade finish in the next evaluate.
        run.fadeDuration = std::max(seconds, 0.0f);
    }
    if (!found)
        Log::warning(std::string("[Animator::") + operation + "] {0} has no state with hash {1}",
                     sceneObject().name(), stateHash);
}

// The gate for all parameter access: returns an index valid for values_, or -1 after a warning.
// Setters then do nothing and getters return 0 or false. With no controller set, each name counts
// as missing.
int Animator::parameter(const char* operation, int hash, std::string_view label, Type type) const {
    const int index = controller_ ? controller_->findParameter(hash) : -1;
    if (index < 0) {
        Log::warning(std::string("[Animator::") + operation + "] Parameter {0} does not exist", label);
        return -1;
    }
    if (controller_->parameters[index].type != type) {
        Log::warning(std::string("[Animator::") + operation + "] Parameter {0} is of another type", label);
        return -1;
    }
    return index;
}

void Animator::setTrigger(std::string_view name) {
    if (int i = parameter("setTrigger", stringToHash(name), name, Type::Trigger); i >= 0) values_[i] = 1.0f;
}
void Animator::setTrigger(int hash) {
    if (int i = parameter("setTrigger", hash, std::to_string(hash), Type::Trigger); i >= 0) values_[i] = 1.0f;
}
void Animator::resetTrigger(std::string_view name) {
    if (int i = parameter("resetTrigger", stringToHash(name), name, Type::Trigger); i >= 0) values_[i] = 0.0f;
}
void Animator::resetTrigger(int hash) {
    if (int i = parameter("resetTrigger", hash, std::to_string(hash), Type::Trigger); i >= 0)
        values_[i] = 0.0f;
}
void Animator::setFloat(std::string_view name, float value) {
    if (int i = parameter("setFloat", stringToHash(name), name, Type::Float); i >= 0) values_[i] = value;
}
void Animator::setFloat(int hash, float value) {
    if (int i = parameter("setFloat", hash, std::to_string(hash), Type::Float); i >= 0) values_[i] = value;
}
float Animator::getFloat(std::string_view name) const {
    int i = parameter("getFloat", stringToHash(name), name, Type::Float);
    return i >= 0 ? values_[i] : 0.0f;
}
void Animator::setInteger(std::string_view name, int value) {
    // Integers share the float storage, which holds whole numbers exactly up to 16777216 in either
    // direction; larger ones may be rounded.
    if (int i = parameter("setInteger", stringToHash(name), name, Type::Int); i >= 0)
        values_[i] = static_cast<float>(value);
}
int Animator::getInteger(std::string_view name) const {
    int i = parameter("getInteger", stringToHash(name), name, Type::Int);
    return i >= 0 ? static_cast<int>(values_[i]) : 0;
}
void Animator::setBool(std::string_view name, bool value) {
    if (int i = parameter("setBool", stringToHash(name), name, Type::Bool); i >= 0)
        values_[i] = value ? 1.0f : 0.0f;
}
bool Animator::getBool(std::string_view name) const {
    int i = parameter("getBool", stringToHash(name), name, Type::Bool);
    return i >= 0 && values_[i] != 0.0f;
}
bool Animator::getTrigger(std::string_view name) const {
    int i = parameter("getTrigger", stringToHash(name), name, Type::Trigger);
    return i >= 0 && values_[i] != 0.0f;
}

AnimatorStateInfo Animator::currentState(int layer) const {
    if (layer < 0 || layer >= layerCount())
        throw std::logic_error("[Animator::currentState] Layer " + std::to_string(layer) + " is outside 0.." +
                               std::to_string(layerCount() - 1));
    const LayerRun& run = layers_[layer];
    // A layer with no state returns the default info, with hash 0. During a fade the values below
    // describe the source state until the fade ends, not the target.
    if (run.state < 0) return {};
    const Controller::State& s = controller_->layers[layer].states[run.state];
    const float length = stateLength(layer, run.state);
    return {s.hash, length > 0.0f ? run.time / length : 0.0f, length, s.loop};
}

bool Animator::isInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[layer].next >= 0;
}

// An empty list holds, which lets a transition run on its exit time alone. The conditions are
// joined by "and", and Equals and NotEqual compare floats exactly, without tolerance.
bool Animator::conditionsHold(const Controller::Transition& t) const {
    for (const Controller::Condition& c : t.conditions) {
        const float v = values_[c.parameter];
        bool ok = false;
        switch (c.mode) {
            case Controller::ConditionMode::If:
                ok = v != 0.0f;
                break;
            case Controller::ConditionMode::IfNot:
                ok = v == 0.0f;
                break;
            case Controller::ConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case Controller::ConditionMode::Less:
                ok = v < c.threshold;
                break;
            case Controller::ConditionMode::Equals:
                ok = v == c.threshold;
                break;
            case Controller::ConditionMode::NotEqual:
                ok = v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::lateUpdate() {
    evaluate(Time::deltaTime());
}

void Animator::evaluate(float deltaTime) {
    if (!controller_) return;
    const float dt = deltaTime * speed;
    for (int l = 0; l < layerCount(); ++l) {
        const Controller::Layer& layer = controller_->layers[l];
        LayerRun& run = layers_[l];
        if (run.state < 0) continue;
        if (run.next < 0) {
            const float length = stateLength(l, run.state);
            // Time is not wrapped for loops, so an exitTime of 2.5 means two and a half rounds. A
            // state with no length counts as finished at 1, so an exitTime of up to 1 passes at
            // once. This uses the time reached by the previous evaluate, because time advances
            // further down.
            const float normalized = length > 0.0f ? run.time / length : 1.0f;
            for (int pass = 0; pass < 2 && run.next < 0; ++pass) {
                for (const Controller::Transition& t : layer.transitions) {
                    if (pass == 0 ? t.from != -1 : t.from != run.state) continue;
                    if (t.from == -1 && t.to == run.state) continue;
                    if (t.exitTime >= 0.0f && normalized < t.exitTime) continue;
                    if (!conditionsHold(t)) continue;
                    // Triggers are cleared only once the transition is certain to start, so one
                    // that fails on another condition leaves them set. values_ is shared by all
                    // layers: a trigger used here already reads 0 for the layers after this one.
                    for (const Controller::Condition& c : t.conditions)
                        if (controller_->parameters[c.parameter].type == Type::Trigger)
                            values_[c.parameter] = 0.0f;
                    run.next = t.to;
                    run.nextTime = 0.0f;
                    run.fadeElapsed = 0.0f;
                    run.fadeDuration = t.duration;
                    break;
                }
            }
        }
        run.time += dt * layer.states[run.state].speed;
        if (run.next >= 0) {
            run.nextTime += dt * layer.states[run.next].speed;
            // Uses the absolute step so that a fade still completes when speed is negative and the
            // states play backwards.
            run.fadeElapsed += std::abs(dt);
            // A fade of 0 s ends in the same evaluate that starts it. With a duration of 0.25 s
            // and steps of 0.1 s the fade ends on the third step, at 0.3, and the target goes on
            // from its own time.
            if (run.fadeElapsed >= run.fadeDuration) {
                run.state = run.next;
                run.time = run.nextTime;
                run.next = -1;
            }
        }
        applyLayer(l);
    }
}

void Animator::applyLayer(int l) {
    const Controller::Layer& layer = controller_->layers[l];
    const LayerRun& run = layers_[l];
    // The scratch arrays serve every layer in turn, so flags left by the previous layer would let
    // its values through here. The poses need no clearing because they are read only where a flag
    // is set.
    std::fill(hasA_.begin(), hasA_.end(), 0);
    std::fill(hasB_.begin(), hasB_.end(), 0);
    auto sample = [&](int state, float time, std::vector<glm::vec3>& pose, std::vector<glm::quat>& rot,
                      std::vector<char>& has) {
        const Controller::State& s = layer.states[state];
        if (s.clip < 0) return;
        const Controller::Clip& clip = controller_->clips[s.clip];
        const float t = clipTime(time, clip.length, s.loop);
        for (const Controller::Curve& curve : clip.curves) {
            sampleCurve(curve, t, pose[curve.binding], rot[curve.binding]);
            has[curve.binding] = 1;
        }
    };
    sample(run.state, run.time, poseA_, rotA_, hasA_);
    float w = 0.0f;
    if (run.next >= 0) {
        sample(run.next, run.nextTime, poseB_, rotB_, hasB_);
        // With no fade w stays 0 and the result is the A side alone. At 0.1 s into a 0.25 s fade
        // it is 0.4.
        w = run.fadeDuration > 0.0f ? std::clamp(run.fadeElapsed / run.fadeDuration, 0.0f, 1.0f) : 1.0f;
    }
    // The first layer is applied in full whatever its weight says, as it has no layer beneath it.
    const float layerWeight = l == 0 ? 1.0f : std::clamp(layer.weight, 0.0f, 1.0f);
    for (size_t b = 0; b < bound_.size(); ++b) {
        // Properties that neither state animates are left untouched. If one side does, the other
        // takes the rest pose, so fading to a state without a clip moves back towards rest.
        if (!hasA_[b] && !hasB_[b]) continue;
        Transform* t = bound_[b].target.get();
        if (!t) continue;
        const Controller::Property property = controller_->bindings[b].property;
        if (property == Controller::Property::Rotation) {
            const glm::quat a = hasA_[b] ? rotA_[b] : bound_[b].restRotation;
            const glm::quat c = hasB_[b] ? rotB_[b] : bound_[b].restRotation;
            const glm::quat value = glm::slerp(a, c, w);
            t->setLocalRotation(glm::slerp(t->localRotation(), value, layerWeight));
        } else {
            const glm::vec3 a = hasA_[b] ? poseA_[b] : bound_[b].rest;
            const glm::vec3 c = hasB_[b] ? poseB_[b] : bound_[b].rest;
            const glm::vec3 value = glm::mix(a, c, w);
            // Blends from the transform's present value, which holds what earlier layers wrote.
            // With x at 2, a layer value of 6 and a weight of 0.5 it becomes 4.
            if (property == Controller::Property::Position)
                t->setLocalPosition(glm::mix(t->localPosition(), value, layerWeight));
            else
                t->setLocalScale(glm::mix(t->localScale(), value, layerWeight));
        }
    }
}

}  // namespace platform
