#pragma once
// AnimatorController: states, transitions, parameters, layers and keyframed clips, authored as JSON in
// assets/animators/ (format in assets/animators/README.md). Immutable once loaded; animators share it.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace platform {

class AnimatorController {
  public:
    enum class ParameterType { Float, Int, Bool, Trigger };
    enum class Property { Position, Rotation, Scale };
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

    struct Parameter {
        std::string name;
        int hash;
        ParameterType type;
        float defaultValue;  // floats and ints; bools and triggers use 0 or 1
    };
    struct Key {
        float time;          // seconds
        glm::vec3 value;     // position or scale; rotation keys hold Euler degrees
        glm::quat rotation;  // rotation keys, from `value`
    };
    // A property of a descendant ("" is the animator's own object; "Arm/Hand" a path of names).
    struct Binding {
        std::string path;
        Property property;
    };
    struct Curve {
        int binding;
        std::vector<Key> keys;  // sorted by time
    };
    struct Clip {
        std::string name;
        float length;  // seconds; the last key's time unless authored
        std::vector<Curve> curves;
    };
    struct Condition {
        int parameter;  // index into parameters
        ConditionMode mode;
        float threshold;
    };
    struct Transition {
        int from;  // state index, or -1 for any state
        int to;
        float duration;  // seconds
        float exitTime;  // normalized time of the source state it waits for, or a negative value for none
        std::vector<Condition> conditions;
    };
    struct State {
        std::string name;
        int hash;
        int clip;  // index into clips, or -1 for an empty state
        float speed;
        bool loop;
    };
    struct Layer {
        std::string name;
        float weight;
        int defaultState;
        std::vector<State> states;
        std::vector<Transition> transitions;
        int findState(int hash) const;
    };

    std::string name;
    std::vector<Parameter> parameters;
    std::vector<Binding> bindings;
    std::vector<Clip> clips;
    std::vector<Layer> layers;

    int findParameter(int hash) const;

    // The controller of a sound document, or nullptr with every problem appended to `problems`, each as
    // "<file>: <JSON pointer>: <what was expected>".
    static std::shared_ptr<const AnimatorController> fromJson(const nlohmann::json& document,
                                                              const std::string& file,
                                                              std::vector<std::string>& problems);
    // Reads `path`; every problem is logged as an error and the result is nullptr.
    static std::shared_ptr<const AnimatorController> loadFile(const std::string& path);
};

// The problems of a controller document or file, for the content validator; empty when it is sound.
std::vector<std::string> validateAnimatorController(const nlohmann::json& document, const std::string& file);
std::vector<std::string> validateAnimatorControllerFile(const std::string& path);

}  // namespace platform
