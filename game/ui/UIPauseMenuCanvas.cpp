/*
 * Connects the pause card's buttons, toggles and keys to the resume, restart, quit and settings
 * actions. awake() makes the connections, onEnable() fills the toggles from the save data and
 * animates the card in, and update() maps keys to the same handlers. A changed setting goes from
 * the toggle to setSound() or setVibration(), which writes the save data, saves it and then
 * applies the change through an event or the haptic manager. Resume and restart are passed on to
 * the pause controller.
 */
#include "game/ui/UIPauseMenuCanvas.h"

#include "framework/core/MorvConstants.h"
#include "framework/core/MorvExtensions.h"
#include "framework/haptics/HapticManager.h"
#include "game/audio/AudioPlayer.h"
#include "game/data/Database.h"
#include "game/ui/PauseController.h"
#include "platform/animation/Tween.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/reflection/Reflect.h"

void UIPauseMenuCanvas::awake() {
    // This override replaces the base's awake(), so the base's own set-up has to be called
    // explicitly.
    UIBaseMenuCanvas::awake();
    if (platform::Button* resume = _resumeBtn.get()) resume->onClick().subscribe(*this, [] { onResume(); });
    if (platform::Button* restart = _restartBtn.get())
        restart->onClick().subscribe(*this, [] { onRestart(); });
    if (platform::Button* quit = _quitBtn.get()) {
        quit->onClick().subscribe(*this, [] { onQuit(); });
        if (!platform::Application::canQuit()) hideQuit(quit->sceneObject());
    }
    if (platform::Toggle* sound = _soundToggle.get())
        sound->onValueChanged().subscribe(*this, [this](bool on) { setSound(on); });
    if (platform::Toggle* vibration = _vibrationToggle.get())
        vibration->onValueChanged().subscribe(*this, [this](bool on) { setVibration(on); });
}

// Shrinks the card by the row's height plus the gap: a row of 80 with a gap of 20 would take 100
// off. Each call subtracts again, so it must run only once per card. Without a row rectangle or a
// card the button is still hidden, but no size changes.
void UIPauseMenuCanvas::hideQuit(platform::SceneObject& quit) {
    quit.setActive(false);
    // The card loses the bottom row it held, and the gap above it.
    const platform::RectTransform* row = quit.getComponent<platform::RectTransform>();
    platform::RectTransform* card = _card.get();
    if (!row || !card) return;
    glm::vec2 size = card->sizeDelta();
    size.y -= row->sizeDelta().y + ROW_GAP;
    card->setSizeDelta(size);
}

void UIPauseMenuCanvas::onEnable() {
    if (const DataSO* data = _saveData.get()) {
        // Set without notifying: a normal change would call setSound() or setVibration(), saving
        // the data again and playing the click just because the menu opened.
        if (platform::Toggle* sound = _soundToggle.get()) sound->setIsOnWithoutNotify(data->sound);
        // The save data stores the opposite sense, so disableHaptic == false shows as a toggle
        // that is on.
        if (platform::Toggle* vibration = _vibrationToggle.get())
            vibration->setIsOnWithoutNotify(!data->disableHaptic);
    }
    // Only when shown: registration enables the menu for a moment before it deactivates it.
    platform::RectTransform* card = _card.get();
    if (card && card->sceneObject().activeInHierarchy()) {
        platform::Transform& transform = card->transform();
        // Ends a tween left from an earlier opening, so that two do not drive the scale at once.
        platform::Tween::stopAll(transform);
        transform.setLocalScale(glm::vec3(0.9f));
        // OutBack overshoots full size slightly before settling on it. Real time lets the card
        // move even when game time is stopped for the pause.
        platform::Tween::scale(transform, glm::vec3(1.0f), CARD_IN_SECONDS)
            .ease(platform::Ease::OutBack)
            .realtime();
    }
}

void UIPauseMenuCanvas::update() {
    using platform::Input;
    using platform::Key;
    if (Input::keyPressed(Key::M)) flip(_soundToggle.get());
    if (Input::keyPressed(Key::V)) flip(_vibrationToggle.get());
    if (Input::keyPressed(Key::R)) onRestart();
    if (Input::keyPressed(Key::Q) && platform::Application::canQuit()) onQuit();
}

// Uses the notifying setter on purpose, so that a key press takes the same path as a tap: data,
// save, effect and click.
void UIPauseMenuCanvas::flip(platform::Toggle* toggle) {
    if (toggle) toggle->setIsOn(!toggle->isOn());
}

void UIPauseMenuCanvas::setSound(bool on) {
    // Without save data nothing is stored, announced or played, although the toggle itself has
    // already changed.
    DataSO* data = _saveData.get();
    if (!data) return;
    data->sound = on;
    save();
    // Sent after the data is written, so a listener that reads it finds the new value, and before
    // the click, so the sound state can change first.
    Morv::MorvExtensions::dispatchEvent(
        *this, Morv::Event<bool>(Morv::MorvConstants::Events::SETTINGS_SOUND_STATE_CHANED, on));
    // Heard only when it was switched on: the click says it works.
    AudioPlayer::PlaySFX(AudioFX::ButtonClick);
}

void UIPauseMenuCanvas::setVibration(bool on) {
    DataSO* data = _saveData.get();
    if (!data) return;
    data->disableHaptic = !on;
    save();
    AudioPlayer::PlaySFX(AudioFX::ButtonClick);
    Morv::HapticManager* haptics = Morv::HapticManager::instance();
    // Without a haptic manager the choice is still saved; only its immediate effect is skipped.
    if (!haptics) return;
    if (on) {
        // Enabled before the feedback is asked for, so that the light buzz can confirm the switch.
        // Turning vibration off gives no buzz.
        haptics->enable();
        Morv::HapticManager::Feedback(Morv::HapticFeedbackType::FeedbackLight);
    } else {
        haptics->disable();
    }
}

// Without a database the new setting stays in the data object in memory and is not saved here.
void UIPauseMenuCanvas::save() {
    if (Morv::BaseDatabase* database = Database::instance()) database->saveGame();
}

void UIPauseMenuCanvas::onResume() {
    AudioPlayer::PlaySFX(AudioFX::ButtonClick);
    if (PauseController* pause = PauseController::instance()) pause->resume();
}

void UIPauseMenuCanvas::onRestart() {
    AudioPlayer::PlaySFX(AudioFX::ButtonClick);
    if (PauseController* pause = PauseController::instance()) pause->restartLevel();
}

// Does not test canQuit() itself: awake() hides the button and update() checks before acting on
// the key, so a new caller has to check too.
void UIPauseMenuCanvas::onQuit() {
    platform::Application::quit();
}

GELATOWER_REFLECT(UIPauseMenuCanvas, Morv::UI::UIBaseMenuCanvas<UIMenuType>) {
    type.field("_resumeBtn", &UIPauseMenuCanvas::_resumeBtn, platform::Access::Private)
        .field("_soundToggle", &UIPauseMenuCanvas::_soundToggle, platform::Access::Private)
        .field("_vibrationToggle", &UIPauseMenuCanvas::_vibrationToggle, platform::Access::Private)
        .field("_restartBtn", &UIPauseMenuCanvas::_restartBtn, platform::Access::Private)
        .field("_quitBtn", &UIPauseMenuCanvas::_quitBtn, platform::Access::Private)
        .field("_card", &UIPauseMenuCanvas::_card, platform::Access::Private)
        .field("_saveData", &UIPauseMenuCanvas::_saveData, platform::Access::Private);
}
