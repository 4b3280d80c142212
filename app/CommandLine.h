#pragma once
// The gelatower command line, parsed into Options. Every option is declared once, in the table of
// CommandLine.cpp (name, argument, help line, effect): parse() reads the table, helpText() lists it, one
// line each, and the manual page (scripts/manpage.py) is made from helpText():
//   --headless --frames N --autoplay[=careless|=tester|=human] --skill S --start-delay N --levels N --summary
//   FILE --screenshot FILE --data-dir DIR
//   --assets DIR --validate --level-file FILE --seed N --size WxH --mute --sim-device NAME --device-name NAME
//   --lang CODE --press KEY@FRAME --quality low|high --verbose --help --version
// A bad option (unknown, missing or malformed value, a missing --assets folder or --level-file) gives one
// line naming it; the executable then exits with status 2. --help and --version end the parse where they
// stand: what follows them is not read.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/SafeArea.h"
#include "platform/input/InputState.h"
#include "platform/render/RenderQuality.h"

namespace app {

// A key pressed at a frame of the run (counted from 0) and released at the next.
struct KeyPress {
    platform::Key key = platform::Key::Escape;
    int frame = 0;
    bool operator==(const KeyPress&) const = default;
};

struct Options {
    bool headless = false;
    std::optional<int> frames;
    bool autoplay = false;
    // --autoplay=careless: the autopilot presses once and never steers (it still presses Next or Retry).
    bool careless = false;
    // --autoplay=tester: the decent autopilot, which also tries the debug panel's reset once (Autopilot.h).
    bool tester = false;
    // --autoplay=human: the decent autopilot's plan played with a person's limits (PlayerModel.h), of
    // this skill (--skill, 0 to 1).
    bool human = false;
    float skill = 0.5f;
    // --start-delay N: with --autoplay, each level's first press comes N frames later.
    int startDelay = 0;
    std::optional<int> levels;
    std::string summaryFile;
    std::string screenshotFile;
    std::string dataDir;
    std::string assetsDir;
    bool validate = false;
    std::string levelFile;
    std::optional<uint32_t> seed;
    // Window size in pixels; default 540 x 960.
    int width = 540;
    int height = 960;
    // --size was given.
    bool sizeGiven = false;
    // The phone whose safe area a desktop run simulates; None for the window's own.
    Morv::SimDevice simDevice = Morv::SimDevice::None;
    // The device name the run reports in place of the machine's; empty for the machine's own.
    std::string deviceName;
    // Open no sound output: the game runs silent on purpose.
    bool mute = false;
    // The language to play in ("de", "pt-BR"), in place of the device's; empty for the device's own.
    std::string language;
    // Keys the run presses by itself (--press), in the order given: for scripted runs and their screenshots.
    std::vector<KeyPress> presses;
    // Shadows and multisampling (--quality); empty: the device decides (slow listed devices get Low).
    std::optional<platform::RenderQuality> quality;
    // Print information lines on standard error too, not only warnings and errors.
    bool verbose = false;
    bool help = false;     // print helpText() and exit 0
    bool version = false;  // print the version and exit 0
};

struct CommandLineResult {
    Options options;
    // Empty on success, else the one-line error.
    std::string error;
};

class CommandLine {
  public:
    // `args` excludes the program name.
    static CommandLineResult parse(std::span<const std::string_view> args);
    static CommandLineResult parse(int argc, const char* const* argv);
    // Usage and every option, one line each, ending in a newline.
    static std::string helpText();
};

}  // namespace app
