/*
 * Turns key presses, focus changes and level events into one pause state that owns the game's time
 * scale while it lasts. Requests to pause meet in pause, guarded by canPause; resuming and the
 * level events go through endPause, which does nothing unless paused. The level events also set
 * _levelRunning, so nothing can pause before the first LEVEL_LOADED.
 */
#include "game/ui/PauseController.h"

#include "framework/core/MorvExtensions.h"
#include "game/flow/GameManager.h"
#include "game/ui/UIManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/reflection/Reflect.h"

// No authored fields: the menu manager is the scene's, the rest is run-time state.
GELATOWER_REFLECT(PauseController, platform::Component) {}

void PauseController::onEnable() {
    Morv::MorvExtensions::addListener(this, Events::LEVEL_LOADED, &PauseController::onLevelLoaded);
    // The three end events share a handler that may run more than once for a level: a second call
    // finds the pause already ended and clears a flag that is already false.
    Morv::MorvExtensions::addListener(this, Events::END_OF_LEVEL, &PauseController::onLevelEnded);
    Morv::MorvExtensions::addListener(this, Events::LEVEL_COMPLETED, &PauseController::onLevelEnded);
    Morv::MorvExtensions::addListener(this, Events::LEVEL_FAILED, &PauseController::onLevelEnded);
}

void PauseController::onDisable() {
    Morv::MorvExtensions::removeListener(this, Events::LEVEL_LOADED, &PauseController::onLevelLoaded);
    Morv::MorvExtensions::removeListener(this, Events::END_OF_LEVEL, &PauseController::onLevelEnded);
    Morv::MorvExtensions::removeListener(this, Events::LEVEL_COMPLETED, &PauseController::onLevelEnded);
    Morv::MorvExtensions::removeListener(this, Events::LEVEL_FAILED, &PauseController::onLevelEnded);
    // The menu goes with the scene; only the clock, which outlives it, needs giving back.
    if (_paused) platform::Time::setTimeScale(_timeScaleBefore);
    _paused = false;
    // After being enabled again, the controller needs a new LEVEL_LOADED before it can pause.
    _levelRunning = false;
}

void PauseController::update() {
    if (!platform::Input::keyPressed(platform::Key::Escape)) return;
    if (_paused)
        resume();
    else
        pause();
}

void PauseController::onApplicationPause(bool paused) {
    // One interruption may arrive both here and as a focus loss; the second call fails canPause
    // and changes nothing.
    if (paused) pause();
}

void PauseController::onApplicationFocus(bool focused) {
    if (!focused) pause();
}

void PauseController::onLevelLoaded(platform::SceneObject*, LevelLoadedEvent&) {
    // Ends a pause still in force, so that the new level does not begin with the clock stopped.
    endPause();
    _levelRunning = true;
}

void PauseController::onLevelEnded(platform::SceneObject*, LevelEndEvent&) {
    endPause();
    _levelRunning = false;
}

void PauseController::pause() {
    if (!canPause()) return;
    _paused = true;
    // Read before the scale goes to 0. A second pass would store that 0 and resuming would leave
    // the game frozen, which the canPause guard prevents.
    _timeScaleBefore = platform::Time::timeScale();
    platform::Time::setTimeScale(0.0f);
    // At once: a presentation's own slide runs on game time, which now stands still. The menu animates
    // itself on real time.
    if (Morv::UI::BaseUIManager<UIMenuType>* menus = UIManager::instance())
        menus->present(UIMenuType::Pause, 0.0f);
    platform::Log::info("[PauseController::pause] Paused");
}

void PauseController::resume() {
    if (!_paused) return;
    endPause();
    platform::Log::info("[PauseController::resume] Resumed");
}

void PauseController::endPause() {
    if (!_paused) return;
    // Cleared before the menu is dismissed, so a call to endPause or resume made from there would
    // return at once.
    _paused = false;
    platform::Time::setTimeScale(_timeScaleBefore);
    if (Morv::UI::BaseUIManager<UIMenuType>* menus = UIManager::instance()) menus->dismiss(0.0f);
}

void PauseController::restartLevel() {
    // Does nothing when not paused; otherwise the clock and the menu are restored before the level
    // is loaded again.
    resume();
    if (GameManager* game = GameManager::instance()) game->retryLevel();
}
