#include "app/AppMain.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>

#include "app/AppTypes.h"
#include "app/AssetsFolder.h"
#include "app/PlayHook.h"
#include "app/Product.h"
#include "app/QualityChoice.h"
#include "app/SceneNames.h"
#include "framework/ui/SafeArea.h"
#include "game/shared/LevelSO.h"
#include "platform/app/AppHost.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/PersistentData.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Resources.h"
#include "platform/validation/ContentValidator.h"

namespace app {

namespace {

// Seconds the sound fades out over when the player quits a windowed run.
constexpr float kQuitFadeSeconds = 0.4f;

// Information lines reach the terminal with --verbose or GELATOWER_VERBOSE set (to anything but "" or "0");
// warnings and errors always do.
bool verbose(const Options& options) {
    const char* variable = std::getenv("GELATOWER_VERBOSE");
    return options.verbose || (variable && *variable && std::string_view(variable) != "0");
}

// The level data asset --level-file names, loaded from the assets folder; null, with one line printed, when
// the file lies outside that folder or is not a level.
std::shared_ptr<LevelSO> loadLevelFile(const std::string& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(platform::Resources::assetsRoot(), ec);
    const fs::path level = fs::weakly_canonical(file, ec);
    const fs::path relative = level.lexically_relative(root);
    if (ec || relative.empty() || *relative.begin() == "..") {
        std::cerr << kProgramName << ": --level-file: '" << file << "' is not inside the assets folder '"
                  << platform::Resources::assetsRoot() << "'\n";
        return nullptr;
    }
    try {
        return platform::AssetDatabase::shared().load<LevelSO>(relative.generic_string());
    } catch (const std::exception& e) {
        std::cerr << kProgramName << ": --level-file: " << e.what() << '\n';
        return nullptr;
    }
}

// The persistent data folder, made ready for the run: false (one line printed) when --data-dir names a
// folder that cannot be written. The default folder may be unwritable: the game plays on with a warning.
// Temporary files that interrupted saves left behind are removed, in the folder and in its subfolders, and
// the stored preferences are read, so that an unreadable file is set aside before anything is written.
bool prepareDataFolder(const Options& options) {
    const std::string& folder = platform::PersistentData::path();
    if (const platform::FileResult<> writable = platform::PersistentData::checkWritable(folder); !writable) {
        if (!options.dataDir.empty()) {
            std::cerr << kProgramName << ": --data-dir: " << writable.error << '\n';
            return false;
        }
        platform::Log::warning("[appMain] {0}; progress will not be kept", writable.error);
        return true;
    }
    platform::AtomicFile::removeStaleTemporaries(folder);
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (std::error_code dirError; it->is_directory(dirError))
            platform::AtomicFile::removeStaleTemporaries(it->path().string());
    platform::Preferences::open();
    return true;
}

}  // namespace

platform::AppHostDef hostDef(const Options& options) {
    platform::AppHostDef def;
    def.programName = kProgramName;
    def.title = kProductName;
    def.headless = options.headless;
    def.frames = options.frames;
    def.screenshotFile = options.screenshotFile;
    def.width = options.width;
    def.height = options.height;
    // A simulated phone, without a size of its own, gets a window of the phone's shape at the window's
    // height, so that its safe area sits where it does on the phone.
    if (const std::optional<Morv::PhoneResolution> phone = Morv::SafeArea::resolution(options.simDevice);
        phone && !options.sizeGiven)
        def.width =
            static_cast<int>(std::lround(static_cast<double>(def.height) * phone->width / phone->height));
    def.bootScene = kBootScene;
    // The boot scene's FirstSceneLoader brings the first scene in, behind the scene manager's transition.
    def.settings.dataPath = options.dataDir;
    def.settings.seed = options.seed;
    def.settings.deviceName = options.deviceName;
    def.settings.language = options.language;
    if (const Morv::SafeArea::Table* table = Morv::SafeArea::table(options.simDevice))
        def.settings.simulatedSafeArea = *table;
    return def;
}

std::vector<std::string> requiredFiles(const Options& options) {
    std::vector<std::string> files = platform::AppHost::requiredFiles(hostDef(options));
    files.insert(files.begin() + 1, "scenes/" + std::string(kFirstScene) + ".json");
    return files;
}

int appMain(const Options& options, platform::RunStats& stats, RunSummary& summary) {
    using platform::Resources;
    // Every class the content may name, before anything reads it.
    registerAppTypes();
    platform::Log::setConsoleLevel(verbose(options) ? platform::LogLevel::Info : platform::LogLevel::Warning);

    if (!options.assetsDir.empty()) {
        Resources::setAssetsRoot(options.assetsDir);
        std::error_code ec;
        if (!std::filesystem::is_directory(Resources::assetsRoot(), ec)) {
            std::cerr << kProgramName << ": no assets folder '" << Resources::assetsRoot()
                      << "' (give one with --assets DIR)\n";
            return 2;
        }
    } else {
        std::string error;
        const std::optional<std::string> found = AssetsFolder::find(AssetsFolder::places(), error);
        if (!found) {
            std::cerr << kProgramName << ": " << error << '\n';
            return 1;
        }
        Resources::setAssetsRoot(*found);
    }
    const std::vector<std::string> required = requiredFiles(options);
    if (options.validate) {
        platform::ContentChecked checked;
        std::vector<std::string> problems =
            platform::validateContent(Resources::assetsRoot(), required, &checked);
        for (const std::string& line : problems) std::cout << line << '\n';
        std::cout << platform::describeCheck(checked, problems.size()) << '\n';
        return problems.empty() ? 0 : 1;
    }
    if (const std::vector<std::string> missing =
            AssetsFolder::missingFiles(Resources::assetsRoot(), required);
        !missing.empty()) {
        std::cerr << kProgramName << ": " << AssetsFolder::incompleteMessage(Resources::assetsRoot(), missing)
                  << '\n';
        return 1;
    }
    std::shared_ptr<LevelSO> levelFile;
    if (!options.levelFile.empty() && !(levelFile = loadLevelFile(options.levelFile))) return 2;
    // Joins the host below, and so outlives it.
    std::optional<platform::AudioSystem> audio;
    // The host takes the run settings (data folder, seed, device name, language, simulated phone) to their
    // services as it is made: what follows reads them.
    platform::AppHost host(hostDef(options), stats);
    if (!prepareDataFolder(options)) return 2;
    // Sound: silent with --mute; a windowed run fades it out when the player quits. A headless run's
    // sounds last on its fixed-step clock, so that the run is the same with or without a sound device.
    audio.emplace(platform::AudioSystemDef{.mute = options.mute,
                                           .quitFadeSeconds = options.headless ? 0.0f : kQuitFadeSeconds,
                                           .timedByClock = options.headless});
    host.setQuality(chooseQuality(options));
    host.addSystem(*audio);
    PlayHook play(summary, std::move(levelFile), options.levels, options.autoplay);
    host.setFrameHook(&play);
    for (const KeyPress& press : options.presses) {
        play.input().keyDown(press.frame, press.key);
        play.input().keyUp(press.frame + 1, press.key);
    }
    // Keys pressed by the run come through the scripted input, as the autopilot's pointer does.
    if (options.autoplay || !options.presses.empty()) host.setInputSource(&play.input());
    play.autopilot().setCareless(options.careless);
    play.autopilot().setTester(options.tester);
    play.autopilot().setStartDelay(options.startDelay);
    if (options.human) play.autopilot().setHuman(options.skill, options.seed.value_or(1));
    int status = host.run();
    // A scene that failed to load stopped the run: a failure, though the loop itself ended well.
    if (play.failed()) status = 1;
    if (options.autoplay)
        summary.presses = play.autopilot().presses();
    return status;
}

}  // namespace app
