#pragma once
// RunSettings: what a program sets in the engine's services for one run. They are part of the host's
// definition (AppHostDef::settings) and the host hands each to its service when it is made, before
// anything of the run loads; a default leaves its service as it is (the machine's own, or what a test
// set). gelatower fills them from its command line (app/AppMain.cpp, hostDef).

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui/Screen.h"

namespace platform {

struct RunSettings {
    // The persistent data directory (PersistentData::setPath); empty: the default folder.
    std::string dataPath;
    // Seed of the shared random generator (Random::seed); none: the generator's default, 5489.
    std::optional<uint32_t> seed;
    // The device name the run reports (DeviceInfo::setNameOverride); empty: the machine's own.
    std::string deviceName;
    // The language the device reports, "de" or "pt-BR" (DeviceInfo::setLanguageOverride); empty: its own.
    std::string language;
    // A phone's safe area simulated on a desktop (Screen::setSimulatedSafeArea); none: the window's own.
    std::optional<Screen::SafeAreaFractions> simulatedSafeArea;
};

}  // namespace platform
