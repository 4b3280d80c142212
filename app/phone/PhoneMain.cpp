// The entry point of the phone builds. SDL's Android activity loads this library (libmain.so) and calls
// SDL_main on its game thread; on iOS SDL's application delegate calls it. There is no command line: the
// game plays in a full-screen window from the boot scene, with its content and save folder where the
// phone keeps an application's files:
//   assets   Android: "assets" in the app's internal storage, where the activity unpacks the APK's assets
//            (the engine reads plain files); iOS: "assets" in the application bundle (SDL_GetBasePath).
//   save     SDL_GetPrefPath: the app's internal files folder on Android, Library/Application Support on
//            iOS.
// See docs/phones.md for the packaging around it.

#include <SDL.h>
#include <SDL_main.h>

#include <string>

#include "app/Product.h"
#include "app/SceneNames.h"
#include "game/flow/GameTypes.h"
#include "platform/app/AppHost.h"
#include "platform/app/RunStats.h"
#include "platform/core/DeviceTarget.h"
#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/PersistentData.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Resources.h"

namespace {

// SDL's answer as a string without its trailing "/", freeing SDL's copy; empty when SDL has none.
std::string sdlPath(char* path) {
    if (!path) return {};
    std::string text(path);
    SDL_free(path);
    while (!text.empty() && text.back() == '/') text.pop_back();
    return text;
}

std::string assetsRoot() {
#if GELATOWER_ANDROID
    const char* internal = SDL_AndroidGetInternalStoragePath();
    return internal ? std::string(internal) + "/assets" : std::string();
#else
    const std::string base = sdlPath(SDL_GetBasePath());
    return base.empty() ? std::string() : base + "/assets";
#endif
}

}  // namespace

extern "C" int SDL_main(int /*argc*/, char* /*argv*/[]) {
    // Every class the content may name, before anything reads it.
    registerGameTypes();
    if (const std::string root = assetsRoot(); !root.empty()) platform::Resources::setAssetsRoot(root);
    if (const std::string data = sdlPath(SDL_GetPrefPath("Morv", app::kProductName)); !data.empty())
        platform::PersistentData::setPath(data);
    if (const platform::FileResult<> writable =
            platform::PersistentData::checkWritable(platform::PersistentData::path())) {
        platform::AtomicFile::removeStaleTemporaries(platform::PersistentData::path());
        platform::Preferences::open();
    } else {
        platform::Log::warning("[SDL_main] {0}; progress will not be kept", writable.error);
    }

    platform::AppHostDef def;
    def.programName = app::kProgramName;
    def.title = app::kProductName;
    def.bootScene = app::kBootScene;
    def.firstScene = app::kFirstScene;
    platform::RunStats stats;
    platform::AppHost host(def, stats);
    return host.run();
}
