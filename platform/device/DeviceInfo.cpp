/*
 * Collects device facts from SDL, the Android runtime or Linux system files, and the current GL
 * context. gather fills a fresh struct; current calls it once and keeps the result in a static
 * State beside the overrides, while identity reads just the platform, model and name each time.
 * Graphics values depend on when gathering happens: if current is first called before a GL context
 * exists, "none" and 0 stay until the cached result is dropped.
 */
#include "platform/device/DeviceInfo.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include <SDL.h>
#include <epoxy/gl.h>

#include "platform/device/AndroidBridge.h"

namespace platform {

namespace {

constexpr const char* kUnknown = "unknown";

struct State {
    std::optional<DeviceInfo> gathered;
    std::string nameOverride;
    std::string languageOverride;
};

State& state() {
    static State s;
    return s;
}

std::string trimmed(std::string text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// A file that cannot be opened leaves the line empty, so the caller sees an empty string, not an
// error.
std::string firstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return trimmed(line);
}

// The value of the first "key : value" line of /proc/cpuinfo, or empty.
std::string cpuInfo(const std::string& key) {
    std::ifstream in("/proc/cpuinfo");
    for (std::string line; std::getline(in, line);) {
        const size_t colon = line.find(':');
        // Keys are padded with tabs in this file, so both sides of the colon are trimmed before
        // use. With several processors the first one answers.
        if (colon != std::string::npos && trimmed(line.substr(0, colon)) == key)
            return trimmed(line.substr(colon + 1));
    }
    return {};
}

// glGetString returns null on an error, and building a std::string from null is undefined.
std::string glString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? std::string(text) : std::string(kUnknown);
}

// "3.30 NVIDIA" -> 33, "OpenGL ES GLSL ES 3.00" -> 30.
int shaderLevelOf(const std::string& version) {
    const size_t digit = version.find_first_of("0123456789");
    if (digit == std::string::npos) return 0;
    int major = 0, minor = 0;
    char dot = 0;
    // For "4.60 NVIDIA" this reads 4, '.' and 60; the loop below cuts 60 to 6, giving 46. A
    // one-digit minor such as the 0 in "3.0" is kept as it is, giving 30.
    std::istringstream(version.substr(digit)) >> major >> dot >> minor;
    while (minor >= 10) minor /= 10;
    return major * 10 + minor;
}

void readGraphics(DeviceInfo& info) {
    info.graphicsVendor = info.graphicsRenderer = info.graphicsVersion = "none";
    info.graphicsInterface = "none";
    // GL calls need a current context, so without one the "none" texts above and the zero defaults
    // stand.
    if (!SDL_GL_GetCurrentContext()) return;
    info.graphicsVendor = glString(GL_VENDOR);
    info.graphicsRenderer = glString(GL_RENDERER);
    info.graphicsVersion = glString(GL_VERSION);
    // rfind with position 0 matches only at the start, making this a prefix test.
    info.graphicsInterface = info.graphicsVersion.rfind("OpenGL ES", 0) == 0 ? "OpenGL ES" : "OpenGL";
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    info.maxTextureSize = size;
    info.shaderLevel = shaderLevelOf(glString(GL_SHADING_LANGUAGE_VERSION));
}

// Model and name from android.os.Build; false when there is no Android runtime or it fails.
bool readAndroidIdentity(DeviceInfo& info) {
    AndroidBridge* bridge = AndroidBridge::current();
    if (!bridge) return false;
    try {
        JavaObject build = bridge->findClass("android.os.Build");
        if (!build) return false;
        info.model = bridge->staticField(build, "MODEL", "Ljava/lang/String;").asString();
        info.name = bridge->staticField(build, "DEVICE", "Ljava/lang/String;").asString();
        bridge->release(build);
        return true;
    } catch (const AndroidBridgeError&) {
        return false;
    }
}

void readDesktopIdentity(DeviceInfo& info) {
    info.model = firstLine("/sys/devices/virtual/dmi/id/product_name");
    // Machines without a DMI product name report the platform's name as their model.
    if (info.model.empty()) info.model = info.platform;
    // Zero-filled, with the last byte withheld from gethostname, so the name is terminated even if
    // it was cut short.
    char host[HOST_NAME_MAX + 1] = {};
    if (gethostname(host, sizeof host - 1) == 0) info.name = host;
}

}  // namespace

DeviceInfo DeviceInfo::gather() {
    DeviceInfo info;
    info.platform = SDL_GetPlatform();
    info.cpuCount = SDL_GetCPUCount();
    info.cacheLineBytes = SDL_GetCPUCacheLineSize();
    info.systemMemoryMB = SDL_GetSystemRAM();
    if (!readAndroidIdentity(info)) readDesktopIdentity(info);
    if (info.model.empty()) info.model = kUnknown;
    if (info.name.empty()) info.name = kUnknown;
    info.processorType = cpuInfo("model name");
    // Some ARM kernels list no "model name" but do have a "Hardware" line.
    if (info.processorType.empty()) info.processorType = cpuInfo("Hardware");
    if (info.processorType.empty()) info.processorType = kUnknown;
    // A missing entry gives empty text, which atof turns into 0; "2400.123" becomes 2400.
    info.processorFrequencyMHz = static_cast<int>(std::atof(cpuInfo("cpu MHz").c_str()));
    readGraphics(info);
    return info;
}

DeviceInfo DeviceInfo::identity() {
    DeviceInfo info;
    info.platform = SDL_GetPlatform();
    if (!readAndroidIdentity(info)) readDesktopIdentity(info);
    if (info.model.empty()) info.model = kUnknown;
    if (info.name.empty()) info.name = kUnknown;
    if (!state().nameOverride.empty()) info.name = state().nameOverride;
    return info;
}

const DeviceInfo& DeviceInfo::current() {
    State& s = state();
    if (!s.gathered) s.gathered = gather();
    // Applied to the kept copy because gather itself ignores the override.
    if (!s.nameOverride.empty()) s.gathered->name = s.nameOverride;
    return *s.gathered;
}

void DeviceInfo::setNameOverride(std::string name) {
    State& s = state();
    s.nameOverride = std::move(name);
    // The kept name may already be overwritten by an earlier override, so only gathering again
    // brings the device's own back. This destroys the kept struct: a reference obtained from
    // current() must not be used after this call.
    s.gathered.reset();
}

void DeviceInfo::setLanguageOverride(std::string code) {
    state().languageOverride = std::move(code);
}

const std::string& DeviceInfo::languageOverride() {
    return state().languageOverride;
}

void DeviceInfo::resetState() {
    state() = State{};
}

}  // namespace platform
