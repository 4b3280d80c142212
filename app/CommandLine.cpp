/*
 * Turns the words of the command line into an Options value and builds the help text from the same
 * table. An entry of kOptions pairs a name with its help line and an effect, a lambda that checks
 * the argument and writes to Options. parse() goes through the words from left to right, finds the
 * entry, fetches an argument where one is wanted, runs the effect and stops at the first error.
 * helpText() walks that table and then the controls. Nothing is printed here: errors and help go
 * back to the caller as strings.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <filesystem>
#include <limits>
#include <utility>
#include <vector>

#include "framework/localization/LocalizationInterface.h"

namespace app {

namespace {

// Takes the whole text or nothing. from_chars skips no leading blanks and accepts no plus sign; a
// leftover character, as in 12x, an overflow or a value outside the bounds gives false and leaves
// out unchanged. Both bounds are themselves allowed.
template <typename Int>
bool parseInteger(std::string_view text, Int& out, Int min, Int max) {
    Int value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) return false;
    out = value;
    return true;
}

// What an option does to the options read so far, given its argument: an empty string when it took, else
// the error line without the program's name ("--frames needs a number"). Switches get an empty argument.
using OptionEffect = std::string (*)(Options& options, std::string_view argument);

// One option, declared once: the parse and --help (and so the manual page, scripts/manpage.py) come from
// this entry.
struct OptionDef {
    std::string_view name;      // "--frames"
    std::string_view argument;  // "N" as --help shows it; empty for a switch
    const char* help;           // the line of --help
    OptionEffect effect;
    // With an argument: the error when the command line ends before it; null to hand the effect "" then
    // (its own error names the empty value).
    const char* missing = nullptr;
    // A switch that may carry "=value" in the same word (--autoplay=tester): the effect gets "" or
    // "=value".
    bool inlineValue = false;
    // --help and --version: what follows is not read.
    bool endsParse = false;
};

// Serves --frames and --levels. The result is an optional, so an explicit 0 can be told from an
// option that was not given; a failed parse leaves it as it was.
std::string wholeNumber(std::string_view name, std::string_view text, std::optional<int>& out) {
    int n = 0;
    if (!parseInteger(text, n, 0, std::numeric_limits<int>::max()))
        return std::string(name) + " needs a whole number of at least 0, not '" + std::string(text) + "'";
    out = n;
    return {};
}

// The simulated devices by name, for --sim-device and its error line.
std::string simDeviceNames() {
    // Built from the same enum names that parseSimDevice() searches, so the error line offers what
    // the parse accepts.
    std::string names;
    for (const auto& entry : gelatowerEnumNames(Morv::SimDevice{})) {
        if (!names.empty()) names += ", ";
        names += entry.name;
    }
    return names;
}

// The name must match exactly, upper and lower case included. Without a match out keeps its value.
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
// Written by hand beside kKeys: a key added to the table has to be added here too, or the error
// line will not offer it.
constexpr const char* kKeyNames = "Escape, Space, Return, F1, F2, Left, Right, A, D, M, V, R or Q";

// "F2@120": a key by name, then the frame.
bool parseKeyPress(std::string_view text, KeyPress& out) {
    const size_t at = text.find('@');
    if (at == std::string_view::npos) return false;
    const std::string_view name = text.substr(0, at);
    for (const auto& [keyName, key] : kKeys)
        if (keyName == name) {
            // Stored before the frame is checked, so out is meaningful only when the function
            // returns true; --press discards it otherwise.
            out.key = key;
            // The limit is one below the largest int because appMain() queues the key's release at
            // frame + 1, which must not overflow.
            return parseInteger(text.substr(at + 1), out.frame, 0, std::numeric_limits<int>::max() - 1);
        }
    return false;
}

// A path option's value: any text that is not empty.
std::string path(std::string_view name, std::string_view text, std::string& out) {
    // Existence is not checked, because an output such as the --summary file may not be there yet.
    // Options whose target must exist, --assets and --level-file, test that in their own effects.
    if (text.empty()) return std::string(name) + " needs a path";
    out = std::string(text);
    return {};
}

// Every option, in the order --help lists them.
constexpr OptionDef kOptions[] = {
    {"--headless", "", "no window and no display; fixed 1/60 s frames",
     [](Options& o, std::string_view) {
         // The effects capture nothing, which lets them convert to the plain function pointer in
         // OptionDef. A lambda's returns must also agree on one type, so success is spelled
         // std::string() and not as a bare literal.
         o.headless = true;
         return std::string();
     }},
    {"--frames", "N", "stop after N frames",
     [](Options& o, std::string_view v) { return wholeNumber("--frames", v, o.frames); },
     "--frames needs a number"},
    {"--autoplay", "",
     "an autopilot plays through pointer input only and presses Next or Retry;"
     " --autoplay=careless steers straight ahead and hits what comes;"
     " --autoplay=tester also opens the debug panel once and resets the save;"
     " --autoplay=human plays as a person would, with a reaction time, a finger that overshoots and lifts,"
     " and a misread far road (seeded by --seed)",
     [](Options& o, std::string_view v) {
         // The value still carries its equals sign, since parse() cuts the word right after the
         // name: --autoplay=tester arrives as "=tester", and the plain switch as an empty text.
         if (!v.empty() && v != "=careless" && v != "=tester" && v != "=human")
             return "--autoplay takes no value, '=careless', '=tester' or '=human', not '--autoplay" +
                    std::string(v) + "'";
         o.autoplay = true;
         // The three modes are written each time, so the last --autoplay on the line decides: a
         // plain one clears an earlier =human.
         o.careless = v == "=careless";
         o.tester = v == "=tester";
         o.human = v == "=human";
         return std::string();
     },
     nullptr, true},
    {"--skill", "S", "with --autoplay=human: the person's skill, 0 to 1 (default 0.5)",
     [](Options& o, std::string_view v) {
         double skill = 0.0;
         auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), skill);
         // The range is tested as "not inside" because from_chars also reads nan. Comparisons with
         // nan are false, so this form refuses it, where skill < 0 || skill > 1 would let it
         // through.
         if (ec != std::errc() || end != v.data() + v.size() || !(skill >= 0.0 && skill <= 1.0))
             return "--skill needs a number from 0 to 1, such as 0.5, not '" + std::string(v) + "'";
         o.skill = static_cast<float>(skill);
         return std::string();
     },
     "--skill needs a number"},
    {"--start-delay", "N", "with --autoplay: each level's first press comes N frames later",
     [](Options& o, std::string_view v) {
         // 1 << 20 is the 1048576 in the message and has to change together with it.
         if (!parseInteger(v, o.startDelay, 0, 1 << 20))
             return "--start-delay needs a whole number of frames from 0 to 1048576, not '" + std::string(v) +
                    "'";
         return std::string();
     },
     "--start-delay needs a number"},
    {"--levels", "N", "with --autoplay: stop after N level results",
     [](Options& o, std::string_view v) { return wholeNumber("--levels", v, o.levels); },
     "--levels needs a number"},
    {"--summary", "FILE", "write a JSON summary of the run",
     [](Options& o, std::string_view v) { return path("--summary", v, o.summaryFile); },
     "--summary needs a path"},
    {"--screenshot", "FILE", "write the last rendered frame as PNG (also headless)",
     [](Options& o, std::string_view v) { return path("--screenshot", v, o.screenshotFile); },
     "--screenshot needs a path"},
    {"--data-dir", "DIR", "persistent data directory (default $XDG_DATA_HOME/gelatower)",
     [](Options& o, std::string_view v) { return path("--data-dir", v, o.dataDir); },
     "--data-dir needs a path"},
    {"--assets", "DIR", "assets directory (default $GELATOWER_ASSETS, else the built or installed one)",
     [](Options& o, std::string_view v) {
         if (v.empty()) return std::string("--assets needs a path");
         // Tested during the parse, so a wrong folder is reported before the run begins. The error
         // code keeps a failing lookup from throwing.
         std::error_code ec;
         if (!std::filesystem::is_directory(v, ec)) return "--assets: no folder '" + std::string(v) + "'";
         o.assetsDir = std::string(v);
         return std::string();
     },
     "--assets needs a path"},
    {"--validate", "", "load every scene, template and data asset; report each problem; exit 1 if any",
     [](Options& o, std::string_view) {
         o.validate = true;
         return std::string();
     }},
    {"--level-file", "FILE", "use this level data asset as the whole level list",
     [](Options& o, std::string_view v) {
         if (v.empty()) return std::string("--level-file needs a path");
         std::error_code ec;
         // Refuses a folder or a missing file. Whether the file lies inside the assets folder and
         // holds a level is settled later, in loadLevelFile(), once the assets root is known.
         if (!std::filesystem::is_regular_file(v, ec))
             return "--level-file: no file '" + std::string(v) + "'";
         o.levelFile = std::string(v);
         return std::string();
     },
     "--level-file needs a path"},
    {"--seed", "N", "seed of the shared random generator",
     [](Options& o, std::string_view v) {
         uint32_t seed = 0;
         // The lower bound is written 0u because the template needs one type for the value and
         // both bounds. 4294967296 overflows uint32_t and is refused.
         if (!parseInteger(v, seed, 0u, std::numeric_limits<uint32_t>::max()))
             return "--seed needs a whole number from 0 to 4294967295, not '" + std::string(v) + "'";
         o.seed = seed;
         return std::string();
     },
     "--seed needs a number"},
    {"--size", "WxH", "window size in pixels (default 540x960)",
     [](Options& o, std::string_view v) {
         // Splits at the first x, so 540x960 gives 540 and 960. In 540x960x2 the second x stays in
         // the height's text and makes that parse fail.
         const size_t x = v.find('x');
         int w = 0, h = 0;
         if (x == std::string_view::npos || !parseInteger(v.substr(0, x), w, 1, 16384) ||
             !parseInteger(v.substr(x + 1), h, 1, 16384))
             return "--size needs WxH in pixels, such as 540x960, not '" + std::string(v) + "'";
         o.width = w;
         o.height = h;
         // Tells hostDef() that the size was asked for; without it, --sim-device would replace the
         // width with one of the phone's shape.
         o.sizeGiven = true;
         return std::string();
     },
     "--size needs WxH"},
    {"--sim-device", "NAME",
     "simulate a phone's safe area: iPhoneX, iPhoneXsMax, Pixel3XL_LSL or Pixel3XL_LSR",
     [](Options& o, std::string_view v) {
         // This entry has no "missing" text, so --sim-device as the last word arrives with an
         // empty value and is answered by this line with its list of names.
         if (!parseSimDevice(v, o.simDevice))
             return "--sim-device needs one of " + simDeviceNames() + ", not '" + std::string(v) + "'";
         return std::string();
     }},
    {"--device-name", "NAME", "report this device name (slow devices listed by name run at 30 fps)",
     [](Options& o, std::string_view v) {
         // Empty either because the word itself is empty or because the command line ends after
         // the option.
         if (v.empty())
             return std::string(
                 "--device-name needs a device name: any text that is not empty, such as SM-J200F");
         o.deviceName = std::string(v);
         return std::string();
     }},
    {"--mute", "", "play without sound (no sound output is opened)",
     [](Options& o, std::string_view) {
         o.mute = true;
         return std::string();
     }},
    {"--lang", "CODE", "play in this language (such as de, fr-FR or ru) instead of the system's",
     [](Options& o, std::string_view v) {
         if (!Morv::LocalizationInterface::isLanguageCode(v))
             return "--lang needs a language code such as de, fr-FR or pt_BR, not '" + std::string(v) + "'";
         o.language = std::string(v);
         return std::string();
     }},
    {"--press", "KEY@FRAME", "press a key (a name of the keys below) at that frame; repeatable",
     [](Options& o, std::string_view v) {
         KeyPress press;
         if (!parseKeyPress(v, press))
             return std::string("--press needs KEY@FRAME with a key of ") + kKeyNames +
                    " and a frame of at least 0, such as F2@60, not '" + std::string(v) + "'";
         // Appended where the other options overwrite, so --press F2@60 --press F2@120 keeps both
         // presses.
         o.presses.push_back(press);
         return std::string();
     }},
    {"--quality", "LEVEL", "low (blob shadows, no anti-aliasing) or high (default; slow devices get low)",
     [](Options& o, std::string_view v) {
         // Assigned and tested in one step. An unknown word leaves quality without a value, which
         // does no harm because parse() then returns the error.
         if (!(o.quality = platform::parseRenderQuality(v)))
             return "--quality needs low or high, not '" + std::string(v) + "'";
         return std::string();
     }},
    {"--verbose", "", "print information lines too, not only warnings and errors (or GELATOWER_VERBOSE=1)",
     [](Options& o, std::string_view) {
         o.verbose = true;
         return std::string();
     }},
    {"--help", "", "print this list and exit",
     [](Options& o, std::string_view) {
         // Just a flag for the caller. As the entry ends the parse, a bad word after --help goes
         // unnoticed, while one before it is still an error.
         o.help = true;
         return std::string();
     },
     nullptr, false, true},
    {"--version", "", "print the version and exit",
     [](Options& o, std::string_view) {
         o.version = true;
         return std::string();
     },
     nullptr, false, true},
};

// What a player presses, in the order --help lists them after the options (the manual page takes them
// from there).
struct ControlHelp {
    const char* usage;
    const char* meaning;
};
// Text for the help alone: nothing handles a key through this table, so a change to what a key
// does needs a matching change here.
constexpr ControlHelp kControls[] = {
    {"drag", "steer left and right (mouse or finger); the first press starts the runner"},
    {"Left, Right, A, D", "steer from the keyboard; the first of them starts the runner"},
    {"Escape", "pause the level, or resume it (a phone's back key too); losing focus pauses"},
    {"M, V, R, Q", "while paused: sound on or off, vibration on or off, restart the level, quit"},
    {"F1", "show or hide the debug panel"},
    {"three fingers", "held on the upper half of a touch screen for a second: the debug panel"},
    {"F2", "show or hide the performance overlay"},
};

// "  --frames N          stop after N frames": the usage padded to 22 columns, then the meaning.
std::string helpLine(std::string_view usage, std::string_view meaning) {
    std::string line = "  " + std::string(usage);
    // resize() cuts as well as pads, so a usage of more than 20 characters would lose its end. The
    // longest now, "--device-name NAME", has 18 and leaves two spaces before the meaning.
    line.resize(22, ' ');
    return line + std::string(meaning) + "\n";
}

}  // namespace

std::string CommandLine::helpText() {
    std::string out = "usage: gelatower [option ...]   plays in a 540 x 960 window (mouse drag or touch)\n";
    for (const OptionDef& option : kOptions) {
        std::string usage(option.name);
        if (!option.argument.empty()) usage.append(" ").append(option.argument);
        out += helpLine(usage, option.help);
    }
    out += "\nkeys and gestures:\n";
    for (const ControlHelp& control : kControls) out += helpLine(control.usage, control.meaning);
    return out;
}

CommandLineResult CommandLine::parse(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    // Starts at 1 to leave out the program's name. The views point into argv and serve during the
    // parse alone; the effects copy the text they keep.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parse(args);
}

CommandLineResult CommandLine::parse(std::span<const std::string_view> args) {
    CommandLineResult result;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const OptionDef* option = nullptr;
        std::string_view argument;
        for (const OptionDef& candidate : kOptions) {
            // The exact match is tried first, so a word that reaches the second test and starts
            // with the name is longer than it, and the index stays in range. Requiring the equals
            // sign there keeps a word such as --autoplayer from matching.
            if (arg == candidate.name || (candidate.inlineValue && arg.starts_with(candidate.name) &&
                                          arg[candidate.name.size()] == '=')) {
                option = &candidate;
                argument = arg.substr(candidate.name.size());
                break;
            }
        }
        if (!option) {
            result.error = "gelatower: unknown option '" + std::string(arg) + "'";
            return result;
        }
        if (!option->argument.empty()) {
            // The next word is taken whatever it looks like: in --frames -5 the -5 goes to the
            // effect, which refuses it as below 0. Moving i on keeps that word from being read as
            // an option itself.
            if (i + 1 < args.size())
                argument = args[++i];
            else if (option->missing) {
                result.error = "gelatower: " + std::string(option->missing);
                return result;
            }
        }
        // What earlier words set stays in result.options after a failure, so a caller has to look
        // at error before using them.
        if (std::string error = option->effect(result.options, argument); !error.empty()) {
            result.error = "gelatower: " + error;
            return result;
        }
        // Comes after the effect, so the help or version flag is already set when the parse
        // returns.
        if (option->endsParse) return result;
    }
    return result;
}

}  // namespace app
