#include "app/AppMain.h"

#include <filesystem>
#include <iostream>

#include "app/Product.h"
#include "app/SceneNames.h"
#include "platform/app/AppHost.h"
#include "platform/assets/ContentValidator.h"
#include "platform/core/Random.h"
#include "platform/storage/PersistentData.h"
#include "platform/storage/Resources.h"

namespace app {

namespace {

// The first option given that needs the game, or nullptr.
const char* needsTheGame(const Options& o) {
    if (o.autoplay) return "--autoplay";
    if (o.levels) return "--levels";
    if (!o.levelFile.empty()) return "--level-file";
    return nullptr;
}

platform::AppHostDef hostDef(const Options& options) {
    platform::AppHostDef def;
    def.programName = kProgramName;
    def.title = kProductName;
    def.headless = options.headless;
    def.frames = options.frames;
    def.screenshotFile = options.screenshotFile;
    def.width = options.width;
    def.height = options.height;
    def.bootScene = kBootScene;
    def.firstScene = kFirstScene;
    return def;
}

}  // namespace

int appMain(const Options& options, platform::RunStats& stats, RunSummary& /*summary*/) {
    using platform::Resources;
    if (!options.assetsDir.empty()) Resources::setAssetsRoot(options.assetsDir);
    if (!options.dataDir.empty()) platform::PersistentData::setPath(options.dataDir);
    if (options.seed) platform::Random::seed(*options.seed);

    std::error_code ec;
    if (!std::filesystem::is_directory(Resources::assetsRoot(), ec)) {
        std::cerr << kProgramName << ": no assets folder '" << Resources::assetsRoot()
                  << "' (give one with --assets DIR)\n";
        return 2;
    }
    if (options.validate) {
        std::vector<std::string> problems = platform::validateContent(Resources::assetsRoot());
        for (const std::string& line : problems) std::cout << line << '\n';
        return problems.empty() ? 0 : 1;
    }
    if (const char* option = needsTheGame(options)) {
        std::cerr << kProgramName << ": " << option
                  << " needs the game, which this build does not have yet\n";
        return 2;
    }
    platform::AppHost host(hostDef(options), stats);
    return host.run();
}

}  // namespace app
