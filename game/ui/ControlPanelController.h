#pragma once
// ControlPanelController: the hidden debug panel for testers. It opens and closes when exactly three
// fingers are held on the upper half of the screen for check3FingerDuration frames (default 60; holding
// on toggles it again every check3FingerDuration frames), or on desktop, where a mouse makes no three
// touches, when F1 is pressed. It shows the saved level number ("Level: " + data.level) and the saved
// skip-ads flag, and lets a tester change the level, flip the flag, wipe the save and reload the scene.
// While open it also shows the last haptic feedback played and the game time it came at
// ("Last haptic: FeedbackMedium at 12.35 s", or "Last haptic: none"), refreshed when a new one comes.
//
// Its buttons are wired in content with ControlPanelButton; the skip-ads toggle calls setSkipAds itself.
// Every refresh (updateData) saves the game through the save database, the first one when the panel
// starts among them.

#include <cstdint>
#include <memory>

#include "game/data/DataSO.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

class ControlPanelController : public platform::Component {
    GELATOWER_REFLECTED(ControlPanelController)

  public:
    std::shared_ptr<DataSO> data;
    platform::Ref<platform::Text> levelText;
    platform::Ref<platform::Text> goldText;  // not driven by code
    platform::Ref<platform::Toggle> skipAdstoggle;
    platform::Ref<platform::Dropdown> languageDropdown;  // not driven by code
    platform::Ref<platform::SceneObject> panel;
    platform::Ref<platform::Text> hapticText;
    // Frames the three-finger gesture must be held.
    int32_t check3FingerDuration = 60;
    // Frames left of the gesture.
    int32_t check3FingerCounter = 0;

    // Hides the panel and reloads the active scene by its name, through the scene manager.
    void hidePanel();
    // data.level += level, then a refresh (which saves).
    void increaseLevel(int level);
    // Only a refresh (which saves): the save data holds no gold.
    void increaseGold(int gold);
    // data.disableAds = skipAds, saved at the next refresh.
    void setSkipAds(bool skipAds);
    // Resets and saves the save database, then reloads the active scene by its name (as hidePanel).
    void resetSave();
    void onRateUsPressed() {}
    void onMechanicCompletePressed() {}
    void onLevelCompletePressed() {}
    void onLevelFailedPressed() {}

    // Shows the panel if hidden, hides it if shown; restarts the gesture count and refreshes.
    void toggle();
    // The level text and the toggle from the save data, then saves the game.
    void updateData();

  protected:
    void awake() override;
    void start() override;
    void update() override;

  private:
    static void reloadActiveScene();
    // The haptic line, when a feedback has come since it was last written.
    void showHaptic();

    uint64_t _shownHaptics = UINT64_MAX;  // the haptic manager's feedback count last shown
};
