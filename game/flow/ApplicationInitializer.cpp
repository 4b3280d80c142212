/*
 * Sets frame pacing, runs the start-up hooks in a fixed order and turns the engine's scene-loaded
 * callback into a dispatcher event. The subscription lasts from onEnable to onDisable, tied
 * together by sceneLoadedToken_. updateGameData runs again whenever focus is gained and
 * setDatabaseOperations runs again on quit, so an override of either must bear repeated calls.
 */
#include "game/flow/ApplicationInitializer.h"

#include "framework/core/MorvExtensions.h"
#include "framework/localization/Localization.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/reflection/Reflect.h"

namespace {

const char* trueOrFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void ApplicationInitializer::awake() {
    SingletonDontDestroy<ApplicationInitializer>::awake();
    // An instance that the singleton base did not register stops here and leaves the frame rate
    // alone.
    if (!isRegisteredInstance()) return;
    platform::Application::setTargetFrameRate(kTargetFrameRate);
}

void ApplicationInitializer::onEnable() {
    sceneLoadedToken_ = platform::Application::sceneLoaded().subscribe(
        *this, [this](platform::Scene& scene, platform::LoadSceneMode mode) { onSceneLoaded(scene, mode); });
}

void ApplicationInitializer::onDisable() {
    platform::Application::sceneLoaded().unsubscribe(sceneLoadedToken_);
    // Back to the field's initial value, so the old token is not handed to a second unsubscribe.
    sceneLoadedToken_ = 0;
}

void ApplicationInitializer::start() {
    platform::Log::info("[ApplicationInitializer::applicationDidStart]");
    platform::Application::setVSyncCount(0);
    platform::Application::setTargetFrameRate(kTargetFrameRate);
    setLanguage();
    setConfigData();
    updateGameData();
    setDatabaseOperations();
}

void ApplicationInitializer::setLanguage() {
    if (!_localizationData) return;
    // The catch lets the remaining start-up hooks run after a failed init; it covers only
    // exceptions derived from std::exception.
    try {
        Morv::Localization::init(_localizationData);
    } catch (const std::exception& e) {
        platform::Log::warning(
            "[ApplicationInitializer::setLanguage] The device's language is unknown ({0}); texts "
            "stay in English",
            e.what());
    }
}

void ApplicationInitializer::onSceneLoaded(platform::Scene& scene, platform::LoadSceneMode mode) {
    platform::Log::info("Loaded scene: " + scene.name() +
                        " mode: " + (mode == platform::LoadSceneMode::Single ? "Single" : "Additive"));
    // The payload is the address of the engine's own scene object, not a copy.
    Morv::MorvExtensions::dispatchEvent(*this, Morv::Event<platform::Scene*>(kSceneLoadedEvent, &scene));
}

void ApplicationInitializer::onApplicationFocus(bool focused) {
    platform::Log::info(std::string("[ApplicationInitializer::onApplicationFocus] Focus: ") +
                        trueOrFalse(focused));
    // Losing focus is logged and does nothing else.
    if (focused) updateGameData();
}

void ApplicationInitializer::onApplicationPause(bool paused) {
    platform::Log::info(std::string("[ApplicationInitializer::onApplicationPause] Pause: ") +
                        trueOrFalse(paused));
}

void ApplicationInitializer::onApplicationQuit() {
    SingletonDontDestroy<ApplicationInitializer>::onApplicationQuit();
    setDatabaseOperations();
}

GELATOWER_REFLECT(ApplicationInitializer, platform::Component) {
    type.field("_localizationData", &ApplicationInitializer::_localizationData, platform::Access::Private);
}
