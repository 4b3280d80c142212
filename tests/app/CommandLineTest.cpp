/*
 * Feeds argument lists to the command-line parser and checks what comes back: filled options for
 * good input, one error line for bad input. Each parse goes through the small wrapper below and
 * starts from its own list, so the tests share no state and can run in any order. Error texts are
 * compared whole, which fixes their wording here. The help test works the other way round: it
 * takes the options out of the help text and feeds them back to the parser.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/CommandLine.h"

using namespace app;

namespace {

// Takes a vector so that a test can pass a braced list, even an empty one. The string views own
// nothing, so the text behind them has to outlive the call; literals do, and so does `option` in
// the help test.
CommandLineResult parse(std::vector<std::string_view> args) {
    return CommandLine::parse(args);
}

TEST(CommandLine, ReadsEveryOption) {
    // Values such as 1080x1920 differ from the defaults checked further down (540x960), so an
    // option that is read but not stored shows up. The assets folder is a real one in the source
    // tree, because the parser refuses a folder that does not exist.
    CommandLineResult r = parse({"--headless",   "--frames",
                                 "120",          "--autoplay",
                                 "--levels",     "3",
                                 "--summary",    "s.json",
                                 "--screenshot", "shot.png",
                                 "--data-dir",   "/tmp/d",
                                 "--assets",     GELATOWER_SOURCE_DIR "/assets",
                                 "--validate",   "--seed",
                                 "4294967295",   "--size",
                                 "1080x1920",    "--sim-device",
                                 "Pixel3XL_LSR", "--device-name",
                                 "SM-J200F",     "--mute",
                                 "--lang",       "pt_BR",
                                 "--verbose"});
    // Stops the test on a parse error, since the checks after it would only repeat that one
    // failure.
    ASSERT_EQ(r.error, "");
    const Options& o = r.options;
    EXPECT_TRUE(o.headless && o.autoplay && o.validate);
    EXPECT_FALSE(o.careless || o.tester);
    // The style is joined to the option with '=', and one style must not set another's flag. Plain
    // --autoplay above leaves careless, tester and human all false.
    const Options careless = parse({"--autoplay=careless"}).options;
    EXPECT_TRUE(careless.autoplay && careless.careless && !careless.tester);
    const Options tester = parse({"--autoplay=tester"}).options;
    EXPECT_TRUE(tester.autoplay && tester.tester && !tester.careless);
    const Options human = parse({"--autoplay=human", "--skill", "0.25", "--start-delay", "119"}).options;
    EXPECT_TRUE(human.autoplay && human.human && !human.careless && !human.tester);
    EXPECT_FLOAT_EQ(human.skill, 0.25f);
    EXPECT_EQ(human.startDelay, 119);
    EXPECT_FALSE(o.human);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.levels, 3);
    EXPECT_EQ(o.summaryFile, "s.json");
    EXPECT_EQ(o.screenshotFile, "shot.png");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.assetsDir, GELATOWER_SOURCE_DIR "/assets");
    // This is 2^32 - 1, the largest seed accepted. One more, 4294967296, is refused in the error
    // cases below instead of wrapping to 0.
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.width, 1080);
    EXPECT_EQ(o.height, 1920);
    EXPECT_EQ(o.simDevice, Morv::SimDevice::Pixel3XL_LSR);
    EXPECT_EQ(o.deviceName, "SM-J200F");
    EXPECT_TRUE(o.mute && o.verbose);
    EXPECT_EQ(o.language, "pt_BR");

    Options defaults = parse({}).options;
    // The frames and the seed stand among the flags because they too must convert to false when
    // their option is absent.
    EXPECT_FALSE(defaults.headless || defaults.validate || defaults.frames || defaults.seed ||
                 defaults.mute || defaults.verbose);
    EXPECT_EQ(defaults.width, 540);
    EXPECT_EQ(defaults.height, 960);
    EXPECT_EQ(defaults.simDevice, Morv::SimDevice::None);
    EXPECT_EQ(defaults.deviceName, "");
    EXPECT_EQ(defaults.language, "");
    EXPECT_FLOAT_EQ(defaults.skill, 0.5f);
    EXPECT_EQ(defaults.startDelay, 0);
}

TEST(CommandLine, EachBadOptionGivesOneLineNamingIt) {
    struct Case {
        std::vector<std::string_view> args;
        const char* error;
    };
    // The cases sit at the edges of each rule: -1 is just below a count's range, 4294967296 just
    // above the seed's, and "2x" starts as a number but does not end as one. "nan" needs its own
    // case because it compares false with both 0 and 1, so a test for "below 0 or above 1" would
    // let it pass. "iphonex" and "f2" show that names are matched with their case. An option that
    // ends the list without its value gets an error too.
    const Case cases[] = {
        {{"--fast"}, "gelatower: unknown option '--fast'"},
        {{"--frames"}, "gelatower: --frames needs a number"},
        {{"--frames", "-1"}, "gelatower: --frames needs a whole number of at least 0, not '-1'"},
        {{"--levels", "2x"}, "gelatower: --levels needs a whole number of at least 0, not '2x'"},
        {{"--seed", "4294967296"},
         "gelatower: --seed needs a whole number from 0 to 4294967295, not '4294967296'"},
        {{"--size", "540"}, "gelatower: --size needs WxH in pixels, such as 540x960, not '540'"},
        {{"--size", "0x960"}, "gelatower: --size needs WxH in pixels, such as 540x960, not '0x960'"},
        {{"--summary"}, "gelatower: --summary needs a path"},
        {{"--autoplay=reckless"},
         "gelatower: --autoplay takes no value, '=careless', '=tester' or '=human', not "
         "'--autoplay=reckless'"},
        {{"--skill"}, "gelatower: --skill needs a number"},
        {{"--skill", "1.5"}, "gelatower: --skill needs a number from 0 to 1, such as 0.5, not '1.5'"},
        {{"--skill", "nan"}, "gelatower: --skill needs a number from 0 to 1, such as 0.5, not 'nan'"},
        {{"--skill", "0.5x"}, "gelatower: --skill needs a number from 0 to 1, such as 0.5, not '0.5x'"},
        {{"--start-delay", "-1"},
         "gelatower: --start-delay needs a whole number of frames from 0 to 1048576, not '-1'"},
        {{"--assets", "/no/such/folder"}, "gelatower: --assets: no folder '/no/such/folder'"},
        {{"--level-file", "/no/such/file.json"}, "gelatower: --level-file: no file '/no/such/file.json'"},
        {{"--sim-device", "iphonex"},
         "gelatower: --sim-device needs one of None, iPhoneX, iPhoneXsMax, Pixel3XL_LSL, Pixel3XL_LSR, not "
         "'iphonex'"},
        {{"--sim-device"},
         "gelatower: --sim-device needs one of None, iPhoneX, iPhoneXsMax, Pixel3XL_LSL, Pixel3XL_LSR, not "
         "''"},
        {{"--device-name", ""},
         "gelatower: --device-name needs a device name: any text that is not empty, such as SM-J200F"},
        {{"--device-name"},
         "gelatower: --device-name needs a device name: any text that is not empty, such as SM-J200F"},
        {{"--lang"}, "gelatower: --lang needs a language code such as de, fr-FR or pt_BR, not ''"},
        {{"--lang", "deutsch"},
         "gelatower: --lang needs a language code such as de, fr-FR or pt_BR, not 'deutsch'"},
        {{"--lang", "de-"}, "gelatower: --lang needs a language code such as de, fr-FR or pt_BR, not 'de-'"},
        {{"--lang", "../x"},
         "gelatower: --lang needs a language code such as de, fr-FR or pt_BR, not '../x'"},
        {{"--press"},
         "gelatower: --press needs KEY@FRAME with a key of Escape, Space, Return, F1, F2, Left, Right, A, D, "
         "M, "
         "V, R or Q and a frame of at least 0, such as F2@60, not ''"},
        {{"--press", "F3@10"},
         "gelatower: --press needs KEY@FRAME with a key of Escape, Space, Return, F1, F2, Left, Right, A, D, "
         "M, "
         "V, R or Q and a frame of at least 0, such as F2@60, not 'F3@10'"},
        {{"--press", "F2"},
         "gelatower: --press needs KEY@FRAME with a key of Escape, Space, Return, F1, F2, Left, Right, A, D, "
         "M, "
         "V, R or Q and a frame of at least 0, such as F2@60, not 'F2'"},
        {{"--press", "F2@-1"},
         "gelatower: --press needs KEY@FRAME with a key of Escape, Space, Return, F1, F2, Left, Right, A, D, "
         "M, "
         "V, R or Q and a frame of at least 0, such as F2@60, not 'F2@-1'"},
        {{"--press", "f2@1"},
         "gelatower: --press needs KEY@FRAME with a key of Escape, Space, Return, F1, F2, Left, Right, A, D, "
         "M, "
         "V, R or Q and a frame of at least 0, such as F2@60, not 'f2@1'"},
    };
    for (const Case& c : cases) {
        // Puts the expected line into any failure message, which tells the cases apart; EXPECT
        // then lets the remaining cases run.
        SCOPED_TRACE(c.error);
        EXPECT_EQ(parse(c.args).error, c.error);
    }
}

TEST(CommandLine, KeyPressesKeepTheirOrderAndASizeIsRemembered) {
    // The frames 120, 0 and 121 are out of order on purpose: the list must come back as typed,
    // neither sorted by frame nor merged where F2 repeats.
    const Options o = parse({"--press", "F2@120", "--press", "Escape@0", "--press", "F2@121"}).options;
    EXPECT_EQ(o.presses,
              (std::vector<KeyPress>{
                  {platform::Key::F2, 120}, {platform::Key::Escape, 0}, {platform::Key::F2, 121}}));
    EXPECT_FALSE(o.sizeGiven);
    // 540x960 is also the default, so width and height alone could not tell that the option was
    // given; only this flag can.
    EXPECT_TRUE(parse({"--size", "540x960"}).options.sizeGiven);
}

TEST(CommandLine, HelpListsEveryOptionTheParserReads) {
    const std::string help = CommandLine::helpText();
    std::vector<std::string> lines;
    // Each line is collected when its newline is found, so "a\nb\n" gives "a" and "b". Text after
    // the last newline would not be collected.
    for (size_t start = 0, end; (end = help.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(help.substr(start, end - start));
    ASSERT_GE(lines.size(), 2u);
    // With a start position of 0, rfind can match only at the very beginning, which makes it a
    // "starts with" test.
    EXPECT_EQ(lines[0].rfind("usage: gelatower", 0), 0u);
    std::vector<std::string> listed;
    size_t i = 1;
    // The option lines run from the one after the usage line to the first blank line. `i` is
    // declared outside the loop because the controls section is found from where it stops.
    for (; i < lines.size() && !lines[i].empty(); ++i) {
        const std::string& line = lines[i];
        ASSERT_EQ(line.rfind("  --", 0), 0u) << line;
        // Cuts the name out between the two-space indent and the next space: in "  --mute  ..."
        // that space is at 8, so 8 - 2 = 6 characters from position 2 give "--mute". The character
        // at 9 then decides about a value: a second space means none, anything else is the start
        // of a value's placeholder. Help lines must keep this spacing.
        const std::string option = line.substr(2, line.find(' ', 2) - 2);
        listed.push_back(option);
        // The parser knows it: with a value where the help shows one, it is no unknown option.
        const bool takesValue = line[2 + option.size() + 1] != ' ';
        std::vector<std::string_view> args{option};
        // Options with a fixed form need a fitting value here; the others make do with "1". A new
        // option whose value has its own form may need a branch.
        if (takesValue)
            args.push_back(option == "--size"         ? "2x2"
                           : option == "--assets"     ? "/"
                           : option == "--sim-device" ? "iPhoneX"
                           : option == "--lang"       ? "de"
                           : option == "--press"      ? "F2@1"
                           : option == "--quality"    ? "low"
                                                      : "1");
        // Only the "unknown option" message counts as a failure. Another complaint, say about a
        // file named "1", still proves that the parser knows the option.
        EXPECT_EQ(parse(args).error.find("unknown option"), std::string::npos) << line;
    }
    // The order counts as well as the names, so an option added to the help has to be added here
    // in the same place.
    EXPECT_EQ(listed,
              (std::vector<std::string>{"--headless", "--frames", "--autoplay", "--skill", "--start-delay",
                                        "--levels", "--summary", "--screenshot", "--data-dir", "--assets",
                                        "--validate", "--level-file", "--seed", "--size", "--sim-device",
                                        "--device-name", "--mute", "--lang", "--press", "--quality",
                                        "--verbose", "--help", "--version"}));
    // Then, after one blank line, what a player presses: the pointer, the keys and the gesture.
    ASSERT_LT(i + 1, lines.size());
    // `i` stands on the blank line, so the heading is the line after it and the controls start at
    // i + 2.
    EXPECT_EQ(lines[i + 1], "keys and gestures:");
    std::vector<std::string> controls;
    for (size_t k = i + 2; k < lines.size(); ++k) {
        ASSERT_EQ(lines[k].rfind("  ", 0), 0u) << lines[k];
        // The name ends at the first double space, not the first space, because names such as
        // "Left, Right, A, D" and "three fingers" contain single ones.
        controls.push_back(lines[k].substr(2, lines[k].find("  ", 2) - 2));
    }
    EXPECT_EQ(controls, (std::vector<std::string>{"drag", "Left, Right, A, D", "Escape", "M, V, R, Q", "F1",
                                                  "three fingers", "F2"}));
}

TEST(CommandLine, HelpAndVersionEndTheParse) {
    // What comes before --help is kept, and what comes after it is not read, so the unknown option
    // raises no error.
    CommandLineResult help = parse({"--headless", "--help", "--no-such-option"});
    EXPECT_EQ(help.error, "");
    EXPECT_TRUE(help.options.help && help.options.headless);
    // Without the early end, --frames with no number after it would give "--frames needs a
    // number".
    CommandLineResult version = parse({"--version", "--frames"});
    EXPECT_EQ(version.error, "");
    EXPECT_TRUE(version.options.version);
    // A bad option before them is still an error.
    EXPECT_EQ(parse({"--fast", "--help"}).error, "gelatower: unknown option '--fast'");
}

}  // namespace
