#include "app/CommandLine.h"

#include <charconv>
#include <filesystem>
#include <limits>
#include <utility>
#include <vector>

#include "framework/localization/LocalizationInterface.h"

namespace app {

namespace {

template <typename Int>
bool parseInteger(std::string_view text, Int& out, Int min, Int max) {
    Int value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) return false;
    out = value;
    return true;
}

struct OptionHelp {
    const char* usage;
    const char* meaning;
};

// Every option, in the order --help lists them.
constexpr OptionHelp kOptions[] = {
    {"--headless", "no window and no display; fixed 1/60 s frames"},
    {"--frames N", "stop after N frames"},
    {"--autoplay",
     "an autopilot plays through pointer input only and presses Next or Retry;"
     " --autoplay=careless steers straight ahead and hits what comes;"
     " --autoplay=tester also opens the debug panel once and resets the save;"
     " --autoplay=human plays as a person would, with a reaction time, a finger that overshoots and lifts,"
     " and a misread far road (seeded by --seed)"},
    {"--skill S", "with --autoplay=human: the person's skill, 0 to 1 (default 0.5)"},
    {"--start-delay N", "with --autoplay: each level's first press comes N frames later"},
    {"--levels N", "with --autoplay: stop after N level results"},
    {"--summary FILE", "write a JSON summary of the run"},
    {"--screenshot FILE", "write the last rendered frame as PNG (also headless)"},
    {"--data-dir DIR", "persistent data directory (default $XDG_DATA_HOME/gelatower)"},
    {"--assets DIR", "assets directory (default $GELATOWER_ASSETS, else the built or installed one)"},
    {"--validate", "load every scene, template and data asset; report each problem; exit 1 if any"},
    {"--level-file FILE", "use this level data asset as the whole level list"},
    {"--seed N", "seed of the shared random generator"},
    {"--size WxH", "window size in pixels (default 540x960)"},
    {"--sim-device NAME", "simulate a phone's safe area: iPhoneX, iPhoneXsMax, Pixel3XL_LSL or Pixel3XL_LSR"},
    {"--device-name NAME", "report this device name (slow devices listed by name run at 30 fps)"},
    {"--mute", "play without sound (no sound output is opened)"},
    {"--lang CODE", "play in this language (such as de, fr-FR or ru) instead of the system's"},
    {"--press KEY@FRAME", "press a key (a name of the keys below) at that frame; repeatable"},
    {"--quality LEVEL", "low (blob shadows, no anti-aliasing) or high (default; slow devices get low)"},
    {"--verbose", "print information lines too, not only warnings and errors (or GELATOWER_VERBOSE=1)"},
    {"--help", "print this list and exit"},
    {"--version", "print the version and exit"},
};

// What a player presses, in the order --help lists them after the options (the manual page takes them
// from there).
constexpr OptionHelp kControls[] = {
    {"drag", "steer left and right (mouse or finger); the first press starts the runner"},
    {"Left, Right, A, D", "steer from the keyboard; the first of them starts the runner"},
    {"Escape", "pause the level, or resume it (a phone's back key too); losing focus pauses"},
    {"M, V, R, Q", "while paused: sound on or off, vibration on or off, restart the level, quit"},
    {"F1", "show or hide the debug panel"},
    {"three fingers", "held on the upper half of a touch screen for a second: the debug panel"},
    {"F2", "show or hide the performance overlay"},
};

// The simulated devices by name, for --sim-device and its error line.
std::string simDeviceNames() {
    std::string names;
    for (const auto& entry : gelatowerEnumNames(Morv::SimDevice{})) {
        if (!names.empty()) names += ", ";
        names += entry.name;
    }
    return names;
}

bool parseSimDevice(std::string_view text, Morv::SimDevice& out) {
    for (const auto& entry : gelatowerEnumNames(Morv::SimDevice{}))
        if (entry.name == text) {
            out = entry.value;
            return true;
        }
    return false;
}

// The keys --press takes, by name, and their list for its error line.
constexpr std::pair<std::string_view, platform::Key> kKeys[] = {
    {"Escape", platform::Key::Escape}, {"Space", platform::Key::Space}, {"Return", platform::Key::Return},
    {"F1", platform::Key::F1},         {"F2", platform::Key::F2},       {"Left", platform::Key::Left},
    {"Right", platform::Key::Right},   {"A", platform::Key::A},         {"D", platform::Key::D},
    {"M", platform::Key::M},           {"V", platform::Key::V},         {"R", platform::Key::R},
    {"Q", platform::Key::Q},
};
constexpr const char* kKeyNames = "Escape, Space, Return, F1, F2, Left, Right, A, D, M, V, R or Q";

// "F2@120": a key by name, then the frame.
bool parseKeyPress(std::string_view text, KeyPress& out) {
    const size_t at = text.find('@');
    if (at == std::string_view::npos) return false;
    const std::string_view name = text.substr(0, at);
    for (const auto& [keyName, key] : kKeys)
        if (keyName == name) {
            out.key = key;
            return parseInteger(text.substr(at + 1), out.frame, 0, std::numeric_limits<int>::max() - 1);
        }
    return false;
}

}  // namespace

std::string CommandLine::helpText() {
    std::string out = "usage: gelatower [option ...]   plays in a 540 x 960 window (mouse drag or touch)\n";
    for (const OptionHelp& option : kOptions) {
        std::string line = "  " + std::string(option.usage);
        line.resize(22, ' ');
        out += line + option.meaning + "\n";
    }
    out += "\nkeys and gestures:\n";
    for (const OptionHelp& control : kControls) {
        std::string line = "  " + std::string(control.usage);
        line.resize(22, ' ');
        out += line + control.meaning + "\n";
    }
    return out;
}

CommandLineResult CommandLine::parse(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parse(args);
}

CommandLineResult CommandLine::parse(std::span<const std::string_view> args) {
    CommandLineResult result;
    Options& o = result.options;
    auto fail = [&](std::string message) {
        result.error = "gelatower: " + std::move(message);
        return result;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        auto value = [&](std::string_view& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--help" || arg == "--version") {
            (arg == "--help" ? o.help : o.version) = true;
            return result;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--autoplay" || arg == "--autoplay=careless" || arg == "--autoplay=tester" ||
                   arg == "--autoplay=human") {
            o.autoplay = true;
            o.careless = arg == "--autoplay=careless";
            o.tester = arg == "--autoplay=tester";
            o.human = arg == "--autoplay=human";
        } else if (arg.starts_with("--autoplay=")) {
            return fail("--autoplay takes no value, '=careless', '=tester' or '=human', not '" +
                        std::string(arg) + "'");
        } else if (arg == "--skill") {
            if (!value(v)) return fail("--skill needs a number");
            double skill = 0.0;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), skill);
            if (ec != std::errc() || end != v.data() + v.size() || !(skill >= 0.0 && skill <= 1.0))
                return fail("--skill needs a number from 0 to 1, such as 0.5, not '" + std::string(v) + "'");
            o.skill = static_cast<float>(skill);
        } else if (arg == "--start-delay") {
            if (!value(v)) return fail("--start-delay needs a number");
            if (!parseInteger(v, o.startDelay, 0, 1 << 20))
                return fail("--start-delay needs a whole number of frames from 0 to 1048576, not '" +
                            std::string(v) + "'");
        } else if (arg == "--validate") {
            o.validate = true;
        } else if (arg == "--mute") {
            o.mute = true;
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--frames" || arg == "--levels") {
            int n = 0;
            if (!value(v)) return fail(std::string(arg) + " needs a number");
            if (!parseInteger(v, n, 0, std::numeric_limits<int>::max()))
                return fail(std::string(arg) + " needs a whole number of at least 0, not '" + std::string(v) +
                            "'");
            (arg == "--frames" ? o.frames : o.levels) = n;
        } else if (arg == "--seed") {
            uint32_t seed = 0;
            if (!value(v)) return fail("--seed needs a number");
            if (!parseInteger(v, seed, 0u, std::numeric_limits<uint32_t>::max()))
                return fail("--seed needs a whole number from 0 to 4294967295, not '" + std::string(v) + "'");
            o.seed = seed;
        } else if (arg == "--size") {
            if (!value(v)) return fail("--size needs WxH");
            size_t x = v.find('x');
            int w = 0, h = 0;
            if (x == std::string_view::npos || !parseInteger(v.substr(0, x), w, 1, 16384) ||
                !parseInteger(v.substr(x + 1), h, 1, 16384))
                return fail("--size needs WxH in pixels, such as 540x960, not '" + std::string(v) + "'");
            o.width = w;
            o.height = h;
            o.sizeGiven = true;
        } else if (arg == "--sim-device") {
            if (!value(v) || !parseSimDevice(v, o.simDevice))
                return fail("--sim-device needs one of " + simDeviceNames() + ", not '" + std::string(v) +
                            "'");
        } else if (arg == "--lang") {
            if (!value(v) || !Morv::LocalizationInterface::isLanguageCode(v))
                return fail("--lang needs a language code such as de, fr-FR or pt_BR, not '" +
                            std::string(v) + "'");
            o.language = std::string(v);
        } else if (arg == "--press") {
            KeyPress press;
            if (!value(v) || !parseKeyPress(v, press))
                return fail(std::string("--press needs KEY@FRAME with a key of ") + kKeyNames +
                            " and a frame of at least 0, such as F2@60, not '" + std::string(v) + "'");
            o.presses.push_back(press);
        } else if (arg == "--quality") {
            if (!value(v) || !(o.quality = platform::parseRenderQuality(v)))
                return fail("--quality needs low or high, not '" + std::string(v) + "'");
        } else if (arg == "--device-name") {
            if (!value(v) || v.empty())
                return fail(
                    "--device-name needs a device name: any text that is not empty, such as SM-J200F");
            o.deviceName = std::string(v);
        } else if (arg == "--summary" || arg == "--screenshot" || arg == "--data-dir" || arg == "--assets" ||
                   arg == "--level-file") {
            if (!value(v) || v.empty()) return fail(std::string(arg) + " needs a path");
            std::string path(v);
            std::error_code ec;
            if (arg == "--summary")
                o.summaryFile = path;
            else if (arg == "--screenshot")
                o.screenshotFile = path;
            else if (arg == "--data-dir")
                o.dataDir = path;
            else if (arg == "--assets") {
                if (!std::filesystem::is_directory(path, ec))
                    return fail("--assets: no folder '" + path + "'");
                o.assetsDir = path;
            } else {
                if (!std::filesystem::is_regular_file(path, ec))
                    return fail("--level-file: no file '" + path + "'");
                o.levelFile = path;
            }
        } else {
            return fail("unknown option '" + std::string(arg) + "'");
        }
    }
    return result;
}

}  // namespace app
