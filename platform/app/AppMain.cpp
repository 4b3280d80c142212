/*
 * Applies the global options, then picks one of three outcomes: validate the assets, refuse an
 * option, or play. Status 2 means the request could not be carried out as given, while 1 from
 * validation means problems were found in the content.
 */
#include "platform/app/AppMain.h"

#include <filesystem>
#include <iostream>

#include "platform/app/AppRunner.h"
#include "platform/assets/ContentValidator.h"
#include "platform/core/Random.h"
#include "platform/storage/PersistentData.h"
#include "platform/storage/Resources.h"

namespace platform {

namespace {

// The first option given that needs the game, or nullptr.
const char* needsTheGame(const Options& o) {
    if (o.autoplay) return "--autoplay";
    if (o.levels) return "--levels";
    if (!o.levelFile.empty()) return "--level-file";
    return nullptr;
}

}  // namespace

int appMain(const Options& options) {
    // The overrides come first because the folder check, the validator and the runner all work
    // from the assets root set here.
    if (!options.assetsDir.empty()) Resources::setAssetsRoot(options.assetsDir);
    if (!options.dataDir.empty()) PersistentData::setPath(options.dataDir);
    if (options.seed) Random::seed(*options.seed);

    std::error_code ec;
    // The error_code overload keeps an unreadable path from throwing; it simply counts as no
    // folder.
    if (!std::filesystem::is_directory(Resources::assetsRoot(), ec)) {
        std::cerr << "gelatower: no assets folder '" << Resources::assetsRoot()
                  << "' (give one with --assets DIR)\n";
        return 2;
    }
    if (options.validate) {
        std::vector<std::string> problems = validateContent(Resources::assetsRoot());
        for (const std::string& line : problems) std::cout << line << '\n';
        return problems.empty() ? 0 : 1;
    }
    if (const char* option = needsTheGame(options)) {
        std::cerr << "gelatower: " << option << " needs the game, which this build does not have yet\n";
        return 2;
    }
    return AppRunner::run(options);
}

}  // namespace platform
