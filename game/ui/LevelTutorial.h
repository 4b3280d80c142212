#pragma once
// LevelTutorial: shows the swipe tutorial (UITutorial) on one level, the first by default, until the
// player has touched once; from then on the save says so and the tutorial never shows again on that save.
//
// While enabled it listens for LEVEL_LOADED. On the tutorial's level, with the tutorial not yet seen, it
// activates the tutorial's object and resets it; otherwise it keeps it hidden. The first touch the
// tutorial takes marks _tutorialSO.swipeTutorialSeen and saves the game (the only save it causes, so a
// start where the player does nothing leaves the save files as they were); the tutorial's object is
// deactivated once its fade-out has ended.

#include <cstdint>
#include <memory>

#include "game/data/TutorialSO.h"
#include "game/shared/Events.h"
#include "game/ui/UITutorial.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"

class LevelTutorial : public platform::Component {
    GELATOWER_REFLECTED(LevelTutorial)

  public:
    // True while the tutorial is on screen.
    bool showing() const;

  protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

  private:
    void onLevelLoaded(platform::SceneObject* sender, LevelLoadedEvent& event);
    void setShown(bool shown);

    platform::Ref<UITutorial> _tutorial;
    std::shared_ptr<TutorialSO> _tutorialSO;
    // The saved level number the tutorial is shown on.
    int32_t _level = 1;
};
