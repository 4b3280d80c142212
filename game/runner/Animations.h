#pragma once
// Animations: animator state and trigger names of the runner and the head. The runner's idle and run
// states are its controller's own; code names the others.

#include <string_view>

struct Animations {
    static constexpr std::string_view Idle = "idle";
    static constexpr std::string_view Run = "run";
    static constexpr std::string_view Dead = "dead";
    static constexpr std::string_view Victory = "victory";
    static constexpr std::string_view OpenMouth = "open_mounth";
    static constexpr std::string_view Chewing = "chewing";
    static constexpr std::string_view Smile = "smile";
    static constexpr std::string_view Sad = "sad";
};
