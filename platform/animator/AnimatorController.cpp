/*
 * Turns a JSON document into a controller that animators share and never change. Parameters are
 * read first, then clips, then layers, because conditions look up parameters and states look up
 * clips that must already be in place. A reader that meets a bad field records a problem, puts in
 * a fallback and carries on, so one pass can report many mistakes. fromJson hands out the
 * controller only if no problem was added, so the fallbacks never reach an animator. The load and
 * validate functions go through fromJson and differ in whether problems are logged or returned.
 */
#include "platform/animator/AnimatorController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/animator/StringHash.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/json/JsonParse.h"
#include "platform/storage/JsonFile.h"

namespace platform {

namespace {

using nlohmann::json;

// Reads fields and records "<file>: <pointer>: <expected>" for each one that is missing or malformed.
struct Reader {
    // Both are references, so the file name and the list must outlive the reader.
    const std::string& file;
    std::vector<std::string>& problems;

    void fail(const std::string& pointer, const std::string& expected) {
        problems.push_back(file + ": " + (pointer.empty() ? "/" : pointer) + ": " + expected);
    }
    // For required arrays: a missing key and a value of another type give the same problem. The
    // result points into `parent`, so it is valid only while the document lives unchanged.
    const json* array(const json& parent, const std::string& pointer, const char* key) {
        auto it = parent.find(key);
        if (it == parent.end() || !it->is_array()) {
            fail(pointer + "/" + key, "expected an array");
            return nullptr;
        }
        return &*it;
    }
    bool object(const json& value, const std::string& pointer) {
        if (value.is_object()) return true;
        fail(pointer, "expected an object");
        return false;
    }
    // An empty result means the problem is already recorded. Callers test for it before reporting
    // an unknown name, so one bad field is not reported twice.
    std::string string(const json& parent, const std::string& pointer, const char* key) {
        auto it = parent.find(key);
        if (it == parent.end() || !it->is_string() || it->get<std::string>().empty()) {
            fail(pointer + "/" + key, "expected a non-empty string");
            return {};
        }
        return it->get<std::string>();
    }
    // A missing key is allowed and silently gives the fallback; only a present value of another
    // type is a problem. A layer without "weight" gets 1, while "weight": "1" is refused.
    float number(const json& parent, const std::string& pointer, const char* key, float fallback) {
        auto it = parent.find(key);
        if (it == parent.end()) return fallback;
        if (!it->is_number()) {
            fail(pointer + "/" + key, "expected a number");
            return fallback;
        }
        return it->get<float>();
    }
    bool boolean(const json& parent, const std::string& pointer, const char* key, bool fallback) {
        auto it = parent.find(key);
        if (it == parent.end()) return fallback;
        if (!it->is_boolean()) {
            fail(pointer + "/" + key, "expected true or false");
            return fallback;
        }
        return it->get<bool>();
    }
};

// Returns the first match, so when two clips share a name, states get the earlier one.
template <typename T>
int indexByName(const std::vector<T>& items, const std::string& name) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return static_cast<int>(i);
    return -1;
}

// The section is optional. An entry that is not an object is skipped, but every other entry is
// stored even when faulty, so that a condition naming it does not add a second, misleading
// problem.
void readParameters(Reader& r, const json& doc, AnimatorController& c) {
    auto it = doc.find("parameters");
    if (it == doc.end()) return;
    if (!it->is_array()) return r.fail("/parameters", "expected an array");
    for (size_t i = 0; i < it->size(); ++i) {
        const std::string p = "/parameters/" + std::to_string(i);
        const json& item = (*it)[i];
        if (!r.object(item, p)) continue;
        AnimatorController::Parameter param{r.string(item, p, "name"), 0,
                                            AnimatorController::ParameterType::Float,
                                            r.number(item, p, "default", 0.0f)};
        param.hash = stringToHash(param.name);
        const std::string type = item.value("type", std::string());
        if (type == "float")
            param.type = AnimatorController::ParameterType::Float;
        else if (type == "int")
            param.type = AnimatorController::ParameterType::Int;
        else if (type == "bool")
            param.type = AnimatorController::ParameterType::Bool;
        else if (type == "trigger")
            param.type = AnimatorController::ParameterType::Trigger;
        else
            r.fail(p + "/type", "expected \"float\", \"int\", \"bool\" or \"trigger\"");
        // Must run before the push below, or each parameter would find itself. The comparison is
        // by hash, so two different names with the same hash are refused too, which keeps lookups
        // by hash unambiguous.
        if (!param.name.empty() && c.findParameter(param.hash) >= 0)
            r.fail(p + "/name", "expected a unique name");
        c.parameters.push_back(std::move(param));
    }
}

// Finds or adds the binding, so all clips that animate the same property of the same path share
// one index. If "Arm" position comes first it gets 0, "Arm" rotation then gets 1, and "Arm"
// position in a later clip gets 0 again. Indexes stay valid because bindings are only ever
// appended.
int bindingIndex(AnimatorController& c, const std::string& path, AnimatorController::Property property) {
    for (size_t i = 0; i < c.bindings.size(); ++i)
        if (c.bindings[i].path == path && c.bindings[i].property == property) return static_cast<int>(i);
    c.bindings.push_back({path, property});
    return static_cast<int>(c.bindings.size()) - 1;
}

void readClips(Reader& r, const json& doc, AnimatorController& c) {
    auto it = doc.find("clips");
    if (it == doc.end()) return;
    if (!it->is_array()) return r.fail("/clips", "expected an array");
    for (size_t i = 0; i < it->size(); ++i) {
        const std::string p = "/clips/" + std::to_string(i);
        const json& item = (*it)[i];
        if (!r.object(item, p)) continue;
        AnimatorController::Clip clip{r.string(item, p, "name"), 0.0f, {}};
        // The latest key time over all curves of the clip, used as its length when none is
        // authored. Curves ending at 0.5 and 1.2 give 1.2; a clip without keys gives 0.
        float lastKey = 0.0f;
        if (const json* curves = r.array(item, p, "curves")) {
            for (size_t k = 0; k < curves->size(); ++k) {
                const std::string cp = p + "/curves/" + std::to_string(k);
                const json& curve = (*curves)[k];
                if (!r.object(curve, cp)) continue;
                const std::string property = curve.value("property", std::string());
                // Position also stands in for an unknown property; the problem recorded below
                // keeps that guess from being used.
                AnimatorController::Property prop = AnimatorController::Property::Position;
                if (property == "rotation")
                    prop = AnimatorController::Property::Rotation;
                else if (property == "scale")
                    prop = AnimatorController::Property::Scale;
                else if (property != "position")
                    r.fail(cp + "/property", "expected \"position\", \"rotation\" or \"scale\"");
                // The path may be left out, which means the animator's own object, the same as "".
                auto path = curve.find("path");
                if (path != curve.end() && !path->is_string()) r.fail(cp + "/path", "expected a string");
                const std::string pathText =
                    path != curve.end() && path->is_string() ? path->get<std::string>() : "";
                AnimatorController::Curve out{bindingIndex(c, pathText, prop), {}};
                if (const json* keys = r.array(curve, cp, "keys")) {
                    for (size_t n = 0; n < keys->size(); ++n) {
                        const json& key = (*keys)[n];
                        // The array and size tests come first because the indexing below needs
                        // four elements.
                        const bool ok =
                            key.is_array() && key.size() == 4 &&
                            std::all_of(key.begin(), key.end(), [](const json& v) { return v.is_number(); });
                        if (!ok) {
                            r.fail(cp + "/keys/" + std::to_string(n), "expected [time, x, y, z]");
                            continue;
                        }
                        glm::vec3 v(key[1].get<float>(), key[2].get<float>(), key[3].get<float>());
                        // The quaternion is worked out for every key, whatever the property; it
                        // has a meaning only for rotation curves, whose x, y, z are Euler degrees.
                        out.keys.push_back({key[0].get<float>(), v, Transform::fromEuler(v)});
                    }
                    if (out.keys.empty()) r.fail(cp + "/keys", "expected at least one key");
                }
                // Keys may be authored in any order. The sort is stable, so two keys at the same
                // time keep their authored order and a deliberate jump in value is not reversed.
                // It must come before back() is read as the latest key.
                std::stable_sort(out.keys.begin(), out.keys.end(),
                                 [](const auto& a, const auto& b) { return a.time < b.time; });
                if (!out.keys.empty()) lastKey = std::max(lastKey, out.keys.back().time);
                clip.curves.push_back(std::move(out));
            }
        }
        clip.length = r.number(item, p, "length", lastKey);
        // Written as a negated comparison so that NaN is refused along with negative numbers. A
        // derived length always passes, since lastKey starts at 0.
        if (!(clip.length >= 0.0f)) r.fail(p + "/length", "expected a length of 0 seconds or more");
        c.clips.push_back(std::move(clip));
    }
}

// Conditions are optional here; readLayers decides whether a transition may do without them.
// Parameters must have been read already, since each condition stores a parameter index.
void readConditions(Reader& r, const json& item, const std::string& p, AnimatorController& c,
                    AnimatorController::Transition& t) {
    auto it = item.find("conditions");
    if (it == item.end()) return;
    if (!it->is_array()) return r.fail(p + "/conditions", "expected an array");
    static const std::pair<const char*, AnimatorController::ConditionMode> modes[] = {
        {"if", AnimatorController::ConditionMode::If},
        {"ifNot", AnimatorController::ConditionMode::IfNot},
        {"greater", AnimatorController::ConditionMode::Greater},
        {"less", AnimatorController::ConditionMode::Less},
        {"equals", AnimatorController::ConditionMode::Equals},
        {"notEqual", AnimatorController::ConditionMode::NotEqual}};
    for (size_t i = 0; i < it->size(); ++i) {
        const std::string cp = p + "/conditions/" + std::to_string(i);
        const json& cond = (*it)[i];
        if (!r.object(cond, cp)) continue;
        const std::string name = r.string(cond, cp, "parameter");
        const int param = c.findParameter(stringToHash(name));
        if (!name.empty() && param < 0)
            r.fail(cp + "/parameter", "expected a name from \"parameters\", got \"" + name + "\"");
        const std::string modeText = cond.value("mode", std::string());
        auto mode = std::find_if(std::begin(modes), std::end(modes),
                                 [&](const auto& m) { return modeText == m.first; });
        if (mode == std::end(modes))
            r.fail(cp + "/mode",
                   "expected \"if\", \"ifNot\", \"greater\", \"less\", \"equals\" or \"notEqual\"");
        // Added even when the parameter or mode was wrong, so the list is not empty and readLayers
        // does not also complain that the transition lacks conditions.
        t.conditions.push_back(
            {param, mode == std::end(modes) ? AnimatorController::ConditionMode::If : mode->second,
             r.number(cond, cp, "threshold", 0.0f)});
    }
}

// The one required section, with at least one layer. Within a layer, states are read before the
// default state and the transitions, which refer to them by index.
void readLayers(Reader& r, const json& doc, AnimatorController& c) {
    const json* layers = r.array(doc, "", "layers");
    if (!layers) return;
    if (layers->empty()) r.fail("/layers", "expected at least one layer");
    for (size_t i = 0; i < layers->size(); ++i) {
        const std::string p = "/layers/" + std::to_string(i);
        const json& item = (*layers)[i];
        if (!r.object(item, p)) continue;
        AnimatorController::Layer layer{
            item.value("name", "Layer " + std::to_string(i)), r.number(item, p, "weight", 1.0f), -1, {}, {}};
        if (const json* states = r.array(item, p, "states")) {
            for (size_t s = 0; s < states->size(); ++s) {
                const std::string sp = p + "/states/" + std::to_string(s);
                const json& st = (*states)[s];
                if (!r.object(st, sp)) continue;
                AnimatorController::State state{r.string(st, sp, "name"), 0, -1,
                                                r.number(st, sp, "speed", 1.0f),
                                                r.boolean(st, sp, "loop", true)};
                state.hash = stringToHash(state.name);
                // A state without "clip" keeps index -1 and is a valid empty state. A "clip" that
                // is not a string or names no clip also gives -1, but is reported.
                if (auto clip = st.find("clip"); clip != st.end()) {
                    state.clip = clip->is_string() ? indexByName(c.clips, clip->get<std::string>()) : -1;
                    if (state.clip < 0) r.fail(sp + "/clip", "expected a name from \"clips\"");
                }
                // Names must be unique within their layer only; other layers may reuse them, and
                // Animator::play with layer -1 then reaches each of them. As with parameters, the
                // test is by hash and precedes the push.
                if (!state.name.empty() && layer.findState(state.hash) >= 0)
                    r.fail(sp + "/name", "expected a unique name");
                layer.states.push_back(std::move(state));
            }
        }
        const std::string defaultName = r.string(item, p, "defaultState");
        layer.defaultState = layer.findState(stringToHash(defaultName));
        if (!defaultName.empty() && layer.defaultState < 0)
            r.fail(p + "/defaultState", "expected a name from \"states\", got \"" + defaultName + "\"");
        // Transitions are optional. The loop repeats the is_array test because a JSON string or
        // number also reports a size of 1, and indexing it would throw.
        if (auto transitions = item.find("transitions"); transitions != item.end()) {
            if (!transitions->is_array()) r.fail(p + "/transitions", "expected an array");
            for (size_t t = 0; transitions->is_array() && t < transitions->size(); ++t) {
                const std::string tp = p + "/transitions/" + std::to_string(t);
                const json& tr = (*transitions)[t];
                if (!r.object(tr, tp)) continue;
                // A source of -1 means any state, and the default exitTime of -1 means there is no
                // exit time to wait for.
                AnimatorController::Transition out{
                    -1, -1, r.number(tr, tp, "duration", 0.0f), r.number(tr, tp, "exitTime", -1.0f), {}};
                const std::string from = r.string(tr, tp, "from");
                // "any" is a reserved word here: a state with that name cannot be chosen as a
                // source. A missing or unknown source also leaves -1, but with a problem recorded
                // it cannot pass for "any".
                if (from != "any") {
                    out.from = layer.findState(stringToHash(from));
                    if (!from.empty() && out.from < 0)
                        r.fail(tp + "/from", "expected \"any\" or a name from \"states\"");
                }
                const std::string to = r.string(tr, tp, "to");
                out.to = layer.findState(stringToHash(to));
                if (!to.empty() && out.to < 0) r.fail(tp + "/to", "expected a name from \"states\"");
                if (out.duration < 0.0f) r.fail(tp + "/duration", "expected 0 seconds or more");
                readConditions(r, tr, tp, c, out);
                // A transition with only a duration of 0.2 is refused; adding an exitTime of 0.9,
                // or even 0, makes it acceptable, since only negative values count as no exit
                // time.
                if (out.conditions.empty() && out.exitTime < 0.0f)
                    r.fail(tp,
                           "expected conditions or an exitTime, or the transition would fire every frame");
                // The authored order is kept because the animator starts the first transition that
                // qualifies.
                layer.transitions.push_back(std::move(out));
            }
        }
        c.layers.push_back(std::move(layer));
    }
}

}  // namespace

// Returns -1 when the layer has no such state. Unique hashes, enforced while reading, mean at most
// one state can match.
int AnimatorController::Layer::findState(int hash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].hash == hash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::findParameter(int hash) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].hash == hash) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::fromJson(const json& document,
                                                                       const std::string& file,
                                                                       std::vector<std::string>& problems) {
    // The list may already hold entries from the caller, so only growth counts: 2 before and 2
    // after gives a controller, 2 before and 3 after gives nullptr.
    const size_t before = problems.size();
    Reader r{file, problems};
    // Stops at once, as the section readers all look up keys in an object.
    if (!r.object(document, "")) return nullptr;
    auto controller = std::make_shared<AnimatorController>();
    controller->name = file;
    readParameters(r, document, *controller);
    readClips(r, document, *controller);
    readLayers(r, document, *controller);
    if (problems.size() != before) return nullptr;
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::loadFile(const std::string& path) {
    std::vector<std::string> problems;
    std::shared_ptr<const AnimatorController> controller;
    // When the file cannot be read, the controller stays null and whatever readJsonFile recorded
    // is logged below.
    if (auto document = readJsonFile(path, problems)) controller = fromJson(json(*document), path, problems);
    for (const std::string& p : problems) Log::error("[AnimatorController::loadFile] {0}", p);
    return controller;
}

// The controller is built and thrown away, so validation applies exactly the rules that loading
// does.
std::vector<std::string> validateAnimatorController(const json& document, const std::string& file) {
    std::vector<std::string> problems;
    AnimatorController::fromJson(document, file, problems);
    return problems;
}

std::vector<std::string> validateAnimatorControllerFile(const std::string& path) {
    std::vector<std::string> problems;
    if (auto document = readJsonFile(path, problems))
        AnimatorController::fromJson(json(*document), path, problems);
    return problems;
}

}  // namespace platform
