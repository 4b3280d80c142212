#include "platform/app/AppMain.h"

#include <iostream>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/ContentValidator.h"
#include "platform/assets/SceneLoader.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/storage/PersistentData.h"
#include "platform/storage/Resources.h"

namespace platform {

namespace {

// The first option given that needs the game, or nullptr.
const char* needsTheGame(const Options& o) {
    if (o.autoplay) return "--autoplay";
    if (o.levels) return "--levels";
    if (!o.summaryFile.empty()) return "--summary";
    if (!o.screenshotFile.empty()) return "--screenshot";
    if (!o.levelFile.empty()) return "--level-file";
    if (!o.headless) return "playing in a window";
    return nullptr;
}

}  // namespace

int appMain(const Options& options) {
    if (!options.assetsDir.empty()) Resources::setAssetsRoot(options.assetsDir);
    if (!options.dataDir.empty()) PersistentData::setPath(options.dataDir);
    if (options.seed) Random::seed(*options.seed);

    if (options.validate) {
        std::vector<std::string> problems = validateContent(Resources::assetsRoot());
        for (const std::string& line : problems) std::cout << line << '\n';
        return problems.empty() ? 0 : 1;
    }
    if (const char* option = needsTheGame(options)) {
        std::cerr << "gelatower: " << option << " needs the game, which this build does not have yet\n";
        return 2;
    }

    Engine engine;
    SceneLoader loader(engine, AssetDatabase::shared());
    std::vector<std::string> scenes = loader.scenesInBuild();
    if (!scenes.empty() && !loader.loadScene(scenes.front())) return 1;
    constexpr float kFrame = 1.0f / 60.0f;
    for (int frame = 0; !options.frames || frame < *options.frames; ++frame) {
        engine.step(kFrame);
        if (Application::quitRequested()) break;
    }
    engine.sendApplicationQuit();
    AssetDatabase::shared().unloadAll();
    return 0;
}

}  // namespace platform
