#pragma once
// UIGameMenuCanvas: the in-game screen, the game's one menu (kind Game). While playing it shows
// "Level " and the saved level number; when the level ends it shows the success picture with the Next
// button or the failure picture with the Retry button, each a pop-up (Morv::UI::Popup) that scales in,
// opened through the scene's PopupManager by the id it lists the pop-up under. Next and Retry ask the game
// manager for the next level or the same one again; the LEVEL_LOADED that follows closes the pop-up.
//
// It registers with the menu manager, inactive, when created; the game manager's initalize() then makes
// it the root menu and activates it. While active it listens for LEVEL_LOADED (refresh), LEVEL_COMPLETED
// (showSuccess) and LEVEL_FAILED (showFailure). _levelSuccess and _levelFailure are the pop-ups' own
// pictures: each carries the Popup on its object, and the pop-up holds its button. A tap on a button whose
// pop-up is closing (after the first tap loaded a level) does nothing.

#include "framework/core/Event.h"
#include "framework/ui/Popup.h"
#include "framework/ui/UIBaseMenuCanvas.h"
#include "game/shared/Events.h"
#include "game/ui/UIMenuType.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class LevelManager;

class UIGameMenuCanvas : public Morv::UI::UIBaseMenuCanvas<UIMenuType> {
    GELATOWER_REFLECTED(UIGameMenuCanvas)

  public:
    // Looks up the level manager, writes the level text and closes the result pop-ups.
    void refresh();
    // Closes whichever result pop-up is open.
    void hideImages();
    // Opens the failure pop-up (picture and Retry button); the success pop-up closes.
    void showFailure();
    // Opens the success pop-up (picture and Next button); the failure pop-up closes.
    void showSuccess();
    // nextLevel() / retryLevel() on the game manager.
    void onNextAction();
    void onRetryAction();

    // The buttons, for whoever presses them on the player's behalf (the autopilot); nullptr when unset.
    platform::Button* nextButton() const { return _nextBtn.get(); }
    platform::Button* retryButton() const { return _retryBtn.get(); }

    void menuWillAppear() override {}
    void menuDidAppear() override {}
    void menuWillDisappear() override {}
    void menuDidDisappear() override {}

  protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

  private:
    void onLevelLoaded(platform::SceneObject* sender, LevelLoadedEvent& event);
    void onLevelCompleted(platform::SceneObject* sender, LevelEndEvent& event);
    void onLevelFailed(platform::SceneObject* sender, LevelEndEvent& event);
    // Opens one result pop-up and closes the other.
    void showResult(bool success);
    static Morv::UI::Popup* popupOf(const platform::Ref<platform::Image>& picture);
    // Whether the result picture's pop-up is open (without a pop-up: whether the picture shows).
    static bool isOpen(const platform::Ref<platform::Image>& picture);

    platform::Ref<platform::Text> _levelText;
    platform::Ref<platform::Image> _levelFailure;
    platform::Ref<platform::Image> _levelSuccess;
    platform::Ref<platform::Button> _retryBtn;
    platform::Ref<platform::Button> _nextBtn;
    platform::Ref<LevelManager> _levelManager;
};
