#pragma once
// UIPauseMenuCanvas: the pause menu (kind Pause), presented over the in-game screen while a level stands
// paused (PauseController). It holds:
//
//   Resume                 PauseController::resume                                          key: Escape
//   Sound toggle           the saved "sound" (_saveData), sent as SETTINGS_SOUND_STATE_CHANED, saved   M
//   Vibration toggle       the saved "disableHaptic" (on = false), the haptic manager's enable / disable,
//                          saved; switching it on plays a light feedback                              V
//   Restart level          PauseController::restartLevel                                           R
//   Quit                   Application::quit; hidden where the program may not end itself (phones, the
//                          web page: Application::canQuit)                                          Q
//
// The keys work while the menu shows (Escape is the controller's). When it appears the toggles show the
// saved settings, without a notification, and the card (_card) springs in from 90 % of its size on real
// time, game time standing still. A switch saves the whole database at once (Database::saveGame), so the
// settings survive a quit; pausing and resuming save nothing.
//
// It registers with the menu manager, inactive, when created; the menu callbacks do nothing.

#include <memory>

#include "framework/ui/UIBaseMenuCanvas.h"
#include "game/data/DataSO.h"
#include "game/ui/UIMenuType.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

class UIPauseMenuCanvas : public Morv::UI::UIBaseMenuCanvas<UIMenuType> {
    GELATOWER_REFLECTED(UIPauseMenuCanvas)

  public:
    // Seconds the card takes to spring in, on real time.
    static constexpr float CARD_IN_SECONDS = 0.25f;
    // Reference pixels between two rows of the card, as the template lays them out: the card is that much
    // and the Quit row's height shorter where Quit is hidden.
    static constexpr float ROW_GAP = 24.0f;

    // The saved sound switch: saved, then sent as SETTINGS_SOUND_STATE_CHANED (which the audio manager
    // and the music follow). Nothing without save data.
    void setSound(bool on);
    // The saved haptics switch (on: disableHaptic false): saved, then the haptic manager's enable() or
    // disable(). Nothing without save data.
    void setVibration(bool on);

    void menuWillAppear() override {}
    void menuDidAppear() override {}
    void menuWillDisappear() override {}
    void menuDidDisappear() override {}

    // For whoever presses them on the player's behalf; nullptr when unset.
    platform::Button* resumeButton() const { return _resumeBtn.get(); }
    platform::Toggle* soundToggle() const { return _soundToggle.get(); }
    platform::Toggle* vibrationToggle() const { return _vibrationToggle.get(); }
    platform::Button* restartButton() const { return _restartBtn.get(); }
    platform::Button* quitButton() const { return _quitBtn.get(); }

  protected:
    void awake() override;
    void onEnable() override;
    void update() override;

  private:
    void hideQuit(platform::SceneObject& quit);
    static void save();
    static void onResume();
    static void onRestart();
    static void onQuit();
    // Flips a toggle as a click would (with its notification).
    static void flip(platform::Toggle* toggle);

    platform::Ref<platform::Button> _resumeBtn;
    platform::Ref<platform::Toggle> _soundToggle;
    platform::Ref<platform::Toggle> _vibrationToggle;
    platform::Ref<platform::Button> _restartBtn;
    platform::Ref<platform::Button> _quitBtn;
    platform::Ref<platform::RectTransform> _card;
    std::shared_ptr<DataSO> _saveData;
};
