#pragma once
// ApplicationInitializer: the keep-alive start-up component of the boot scene. It fixes frame pacing
// (60 frames per second, vertical sync off), relays the engine's scene-loaded notification onto the
// dispatcher as "SceneLoaded" (payload the platform::Scene*, sent globally from the initializer) and
// offers four start-up hooks that run in order when it first updates. The language hook sets up the
// player's language from the authored tables (Morv::Localization::init); a device whose language cannot be
// asked gives one warning and the texts stay in English. The other three hooks are empty.

#include <memory>

#include "framework/core/SingletonDontDestroy.h"
#include "framework/localization/LocalizationData.h"
#include "platform/core/Application.h"
#include "platform/reflection/Reflected.h"

namespace platform {
class Scene;
}

class ApplicationInitializer : public Morv::SingletonDontDestroy<ApplicationInitializer> {
  public:
    static constexpr int kTargetFrameRate = 60;
    static inline const std::string kSceneLoadedEvent = "SceneLoaded";

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    // applicationDidStart: logs "[ApplicationInitializer::applicationDidStart]", sets the pacing again and
    // runs setLanguage, setConfigData, updateGameData and setDatabaseOperations in this order.
    void start() override;
    // Gaining focus logs and runs updateGameData; pausing and resuming log; quitting runs
    // setDatabaseOperations. Nothing is saved here: save files change only when asked to save.
    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

  protected:
    // Start-up extension points.
    virtual void setLanguage();
    virtual void setConfigData() {}
    virtual void updateGameData() {}
    virtual void setDatabaseOperations() {}

  private:
    // Logs "Loaded scene: <name> mode: Single|Additive" and dispatches "SceneLoaded".
    void onSceneLoaded(platform::Scene& scene, platform::LoadSceneMode mode);

    GELATOWER_REFLECTED(ApplicationInitializer);

    // The language tables; none leaves every text as authored.
    std::shared_ptr<Morv::LocalizationData> _localizationData;
    int sceneLoadedToken_ = 0;
};
