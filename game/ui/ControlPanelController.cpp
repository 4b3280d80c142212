/*
 * Counts down a touch gesture each frame to toggle a panel, and applies the panel's operations to
 * the shared save data. Toggling and the level and gold steps end in updateData, which copies data
 * to the widgets and then saves, so a change made in data reaches the save there. Hiding the panel
 * and resetting the save end in reloadActiveScene instead. The haptic line is polled separately
 * and touches no save data.
 */
#include "game/ui/ControlPanelController.h"

#include <cstdio>
#include <string>

#include "framework/haptics/HapticManager.h"
#include "framework/localization/Localization.h"
#include "framework/scenes/SceneManager.h"
#include "game/data/Database.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/reflection/Reflect.h"
#include "platform/ui/Screen.h"

namespace {

// Exactly three touches, each above the middle of the screen (y from the bottom).
bool threeFingersUp() {
    if (platform::Input::touchCount() != 3) return false;
    float middle = static_cast<float>(platform::Screen::height()) * 0.5f;
    for (int i = 0; i < 3; ++i)
        if (platform::Input::touch(i).position.y <= middle) return false;
    // A touch exactly on the middle fails: with a height of 1920 each y must be greater than 960.
    return true;
}

}  // namespace

void ControlPanelController::awake() {
    if (platform::Toggle* toggle = skipAdstoggle.get())
        toggle->onValueChanged().subscribe(*this, [this](bool on) { setSkipAds(on); });
}

void ControlPanelController::start() {
    // Loaded before the first update, since a counter still at 0 would let a single frame with
    // three touches toggle the panel.
    check3FingerCounter = check3FingerDuration;
    // A refresh like every other, so it saves: each start writes the save file, with the same bytes when
    // nothing has changed.
    updateData();
    sceneObject().setActive(true);
    if (platform::SceneObject* shown = panel.get()) shown->setActive(false);
}

void ControlPanelController::update() {
    if (threeFingersUp())
        --check3FingerCounter;
    else
        check3FingerCounter = check3FingerDuration;
    // With a duration of 60, the 60th frame in a row brings the counter to 0, and one frame
    // without the gesture starts again from 60. The duration must be positive: at 0 this test
    // would hold on every frame.
    if (check3FingerCounter <= 0 || platform::Input::keyPressed(platform::Key::F1)) toggle();
    showHaptic();
}

void ControlPanelController::showHaptic() {
    platform::SceneObject* shown = panel.get();
    platform::Text* text = hapticText.get();
    // Leaving before _shownHaptics is updated means that feedback played while the panel is hidden
    // is still written on the first frame it is open.
    if (!shown || !shown->activeSelf() || !text) return;
    const Morv::HapticManager* haptics = Morv::HapticManager::instance();
    const uint64_t count = haptics ? haptics->lastFeedback().count : 0;
    // The initial UINT64_MAX differs from a count of 0, so the first pass writes the "none" text
    // rather than taking it as already shown.
    if (count == _shownHaptics) return;
    _shownHaptics = count;
    if (count == 0) {
        text->setText(Morv::Localization::localized("Last haptic: none"));
        return;
    }
    // From here haptics cannot be null, because a missing manager gives a count of 0 and has
    // returned above.
    char time[32];
    std::snprintf(time, sizeof time, "%.2f", haptics->lastFeedback().time);
    text->setText(Morv::Localization::localized("Last haptic: {0} at {1} s",
                                                {platform::enumName(haptics->lastFeedback().type), time}));
}

void ControlPanelController::toggle() {
    // Also restarts the count when F1 toggles in the middle of a gesture, so the frames already
    // held do not toggle the panel back shortly after.
    check3FingerCounter = check3FingerDuration;
    if (platform::SceneObject* shown = panel.get()) shown->setActive(!shown->activeSelf());
    updateData();
}

void ControlPanelController::updateData() {
    if (!data) {
        platform::Log::error("[ControlPanelController::updateData] No save data is set!");
        return;
    }
    if (platform::Text* text = levelText.get())
        text->setText(Morv::Localization::localized("Level: {0}", {std::to_string(data->level)}));
    // Set without notifying, so that a refresh does not come back through the subscription made in
    // awake as if the tester had flipped the toggle.
    if (platform::Toggle* toggle = skipAdstoggle.get()) toggle->setIsOnWithoutNotify(data->disableAds);
    if (Morv::BaseDatabase* database = Database::instance()) database->saveGame();
}

void ControlPanelController::hidePanel() {
    if (platform::SceneObject* shown = panel.get()) shown->setActive(false);
    reloadActiveScene();
}

void ControlPanelController::increaseLevel(int level) {
    if (data) data->level += level;
    updateData();
}

void ControlPanelController::increaseGold(int /*gold*/) {
    updateData();
}

void ControlPanelController::setSkipAds(bool skipAds) {
    if (data) data->disableAds = skipAds;
}

void ControlPanelController::resetSave() {
    if (Morv::BaseDatabase* database = Database::instance()) {
        // The wiped state is saved before the reload is requested, so it is kept even when the
        // reload is refused or no scene manager runs.
        database->reset();
        database->saveGame();
    }
    reloadActiveScene();
}

void ControlPanelController::reloadActiveScene() {
    // Through the scene manager, so that the reload runs behind its transition like every scene change and
    // is refused while another one runs.
    Morv::SceneManager* manager = Morv::SceneManager::instance();
    if (!manager) {
        platform::Log::warning("[ControlPanelController::reloadActiveScene] No scene manager is running.");
        return;
    }
    manager->pushScene(platform::Engine::current().activeScene().name(), true);
}

GELATOWER_REFLECT(ControlPanelController, platform::Component) {
    type.field("data", &ControlPanelController::data)
        .field("levelText", &ControlPanelController::levelText)
        .field("goldText", &ControlPanelController::goldText)
        .field("skipAdstoggle", &ControlPanelController::skipAdstoggle)
        .field("languageDropdown", &ControlPanelController::languageDropdown)
        .field("panel", &ControlPanelController::panel)
        .field("hapticText", &ControlPanelController::hapticText)
        .field("check3FingerDuration", &ControlPanelController::check3FingerDuration);
}
