#pragma once
// The framework's own event names. Payloads: SETTINGS_SOUND_STATE_CHANED carries a bool (sound on),
// ON_JOB_SCENE_CHANGE a Morv::JobScene (the screen kind just entered).

#include <string>

namespace Morv {

struct MorvConstants {
    struct Events {
        static inline const std::string SETTINGS_SOUND_STATE_CHANED = "SETTINGS_SOUND_STATE_CHANED";
        static inline const std::string ON_JOB_SCENE_CHANGE = "ON_JOB_SCENE_CHANGE";
    };
};

}  // namespace Morv
