#pragma once
// PauseController: pauses and resumes the running level (a scene singleton on the UI root, always active).
//
//   Escape (also a phone's back key)   pauses a level that runs; resumes a paused one
//   focus lost, application paused     pauses a level that runs (coming back leaves it paused)
//   resume() (the panel's Resume)      resumes
//
// A level runs, and can be paused, from its LEVEL_LOADED until its END_OF_LEVEL, LEVEL_COMPLETED or
// LEVEL_FAILED; before the runner's first press it can be paused too (the panel then offers the settings
// before play). The level end and the result panels cannot be paused: they have their own buttons.
//
// Pausing stops game time: the time scale goes to 0, so no fixed steps (physics, contacts) run, frame
// tasks waiting on game time, scaled animations, the animator and the runner's input stand still, and the
// engine still runs frames for the user interface, which works on real time. The pause menu
// (UIMenuType::Pause) is presented over the game screen at once; resuming dismisses it at once and gives
// back the time scale there was before. Pausing and resuming save nothing.
//
// A controller disabled while paused (the scene reloaded or unloaded) gives the time scale back, so that
// no scene starts with the clock stopped.

#include "framework/core/BaseSingleton.h"
#include "framework/core/Event.h"
#include "game/shared/Events.h"
#include "platform/reflection/Reflected.h"

class PauseController : public Morv::BaseSingleton<PauseController> {
    GELATOWER_REFLECTED(PauseController)

  public:
    // Nothing when no level runs or it is paused already. Logs "[PauseController::pause] Paused".
    void pause();
    // Nothing when not paused. Logs "[PauseController::resume] Resumed".
    void resume();
    // Resumes, then loads the current level again (the game manager's retryLevel).
    void restartLevel();

    bool isPaused() const { return _paused; }
    // A level runs and may be paused.
    bool canPause() const { return _levelRunning && !_paused; }

  protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;

  private:
    void onLevelLoaded(platform::SceneObject* sender, LevelLoadedEvent& event);
    void onLevelEnded(platform::SceneObject* sender, LevelEndEvent& event);
    // Gives the time scale back and takes the menu off, at once.
    void endPause();

    bool _levelRunning = false;
    bool _paused = false;
    float _timeScaleBefore = 1.0f;
};
