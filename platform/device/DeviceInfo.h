#pragma once
// DeviceInfo: what the platform tells of the device the game runs on, gathered once (the first call of
// current()) and kept for the run:
//
//   platform, cpuCount, cacheLineBytes, systemMemoryMB     SDL (SDL_GetPlatform, SDL_GetCPUCount, ...)
//   graphicsVendor / Renderer / Version, maxTextureSize,   the GL context current at that moment; "none"
//   shaderLevel                                             and 0 without one (the null renderer)
//   model, name                                             Android: android.os.Build MODEL and DEVICE
//                                                           through the bridge; desktops: the machine's
//                                                           product name (DMI) and its host name
//   processorType, processorFrequencyMHz                   /proc/cpuinfo where there is one
//
// Anything the platform does not tell reads "unknown" (text) or 0 (numbers). The device's unique
// identifier is not read: it would only end up in logs. setNameOverride (the --device-name option)
// replaces the reported name, so that a test can pretend to run on a given phone; setLanguageOverride
// (the --lang option) the language the device reports (Morv::LocalizationInterface reads it). Both are
// the host's run settings (RunSettings).

#include <string>

namespace platform {

struct DeviceInfo {
    std::string platform;
    std::string model;
    std::string name;
    int cpuCount = 0;
    int cacheLineBytes = 0;
    int systemMemoryMB = 0;
    std::string processorType;
    int processorFrequencyMHz = 0;
    std::string graphicsVendor;
    std::string graphicsRenderer;
    std::string graphicsVersion;
    // "OpenGL", "OpenGL ES" or "none".
    std::string graphicsInterface;
    int maxTextureSize = 0;
    // The shading language version as major x 10 + minor / 10: 33 for GLSL 3.30, 30 for GLSL ES 3.00.
    int shaderLevel = 0;

    // Gathered at the first call; the name override applied.
    static const DeviceInfo& current();
    // Empty: the device's own name again.
    static void setNameOverride(std::string name);
    // "de", "pt-BR" or "pt_BR": the language the device reports from now on; empty: the device's own.
    static void setLanguageOverride(std::string code);
    static const std::string& languageOverride();
    // Forgets what was gathered and the overrides (tests).
    static void resetState();

    // Gathers now, without caching.
    static DeviceInfo gather();
    // Only the model and the name (the override applied), without caching and without touching GL: for
    // choices made before the window opens.
    static DeviceInfo identity();
};

}  // namespace platform
