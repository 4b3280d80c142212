#pragma once
// Autopilot: plays the game through the scripted pointer only, as a player's finger would.
//
// After a level loads it waits half a second, and until no scene change covers the screen any more, then
// presses in the lower part of the screen (the first touch starts the runner). Then, as a decent player:
//   - it surveys the level (TrackSurvey) and, every kReplanFrames frames, plans where across the road
//     the runner should be (SteeringPlan): onto the cones and thrown nodes, through machines and evolve
//     gates, clear of obstacles and sell gates, for the runner and for the whole row in front of it;
//   - every frame it drags sideways toward the plan's offset a little ahead of the runner, keeping its
//     own account of the steering its drags asked for (the road controller's target), and lifts and
//     presses again in the middle of the screen when a drag would leave the screen.
// As a person (--autoplay=human, PlayerModel) it plays the same plan with a person's limits: it answers
// late, its finger overshoots and lifts now and then, it misreads the far road and starts the runner at
// some moment of its own.
// With a start delay (--start-delay N) each level's first press comes N frames later still, so that the
// same level can be tried at every moment of the swinging blades.
// Careless (--autoplay=careless), it presses once and never drags: the runner goes straight ahead and
// hits what comes.
// As a tester (--autoplay=tester) it plays as the decent player and, once in the run, in the first level
// a Next tap brought, tries the debug panel before starting the runner: it holds three fingers on the
// upper half of the screen until the panel opens (at most kGestureFrames), lifts them, and
// kTapDelayFrames later taps the panel's Reset Save button. The save goes back to a fresh one and the
// game scene reloads; play goes on in the level it loads. A reset that brings no level within
// kResetFrames is given up with a warning, and the runner started where the tester stands.
// When the level ends (or the runner dies) it lifts the finger and waits for the in-game screen's Next or
// Retry button to show; kTapDelayFrames after it does, it taps it (press, then release a frame later) at
// the centre of the button's rectangle on the screen, and counts the tap. A tap that brings no new level
// within kRetapFrames is tried again while the button still shows.

#include <glm/glm.hpp>
#include <vector>

#include "app/autoplay/ButtonPresses.h"
#include "app/autoplay/PlayerModel.h"
#include "app/autoplay/SteeringPlan.h"
#include "app/autoplay/TrackSurvey.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
class ScriptedInput;
}  // namespace platform
class UIGameMenuCanvas;

namespace app {

class Autopilot {
  public:
    // Frames between a level load and the first press (0.5 s at 60 frames per second), at least.
    static constexpr int kPressDelayFrames = 30;
    // Frames between plans.
    static constexpr int kReplanFrames = 4;
    // How far ahead of the runner the steering aims, in track distance (about the controller's lag).
    static constexpr float kAimAhead = 1.5f;
    // Largest sideways drag of one frame, pixels.
    static constexpr float kMaxDragPixels = 40.0f;
    // Distance kept from the screen's sides, pixels.
    static constexpr float kEdgePixels = 8.0f;
    // Frames a result button shows before the tap (a player reads the panel first).
    static constexpr int kTapDelayFrames = 45;
    // Frames after a tap without a new level before tapping again.
    static constexpr int kRetapFrames = 120;
    // Frames the tester holds three fingers at most, waiting for the debug panel (the panel takes 60).
    static constexpr int kGestureFrames = 240;
    // Frames the tester waits for the level the debug panel's reset reloads (10 s).
    static constexpr int kResetFrames = 600;

    using Presses = ButtonPresses;

    explicit Autopilot(platform::ScriptedInput& input) : input_(input) {}

    void setCareless(bool careless) { careless_ = careless; }
    bool careless() const { return careless_; }
    void setTester(bool tester) { tester_ = tester; }
    bool tester() const { return tester_; }
    // Plays as a person of this skill (0..1), the model's draws seeded by `seed`.
    void setHuman(float skill, uint32_t seed);
    bool human() const { return human_; }
    // Frames each level's first press waits beyond kPressDelayFrames (and the person's own wait).
    void setStartDelay(int frames) { startDelay_ = frames; }
    // The result buttons tapped so far.
    const Presses& presses() const { return presses_; }

    // A level was loaded: start over.
    void levelLoaded();
    // The level ended (or the runner died): lift the finger, stop steering and wait for a result button.
    void levelEnded();
    // Before each frame: queues this frame's pointer events.
    void beforeFrame();

  private:
    enum class Phase { Idle, Waiting, Steering, Lifted, Ended, Tapped, Gesture, PanelOpen, Resetting };

    void steer(int frame);
    // The target offset the plan gives for now.
    bool wantedLateral(int frame, float& lateral);
    void replan();
    // Waits for a result button and taps it.
    void watchButtons(int frame);
    // The Next or Retry button that shows, or nullptr; `next` says which.
    platform::Button* shownButton(bool& next);
    // The tester's round of the debug panel: the gesture, the wait, the reset tap, the wait for the level.
    void testPanel(int frame);
    void fingers(int frame, bool down);
    void startRunner(int frame);

    platform::ScriptedInput& input_;
    bool careless_ = false;
    bool tester_ = false;
    bool human_ = false;
    int startDelay_ = 0;
    PlayerModel person_;
    int liftWait_ = 0;  // frames the person's finger stays up
    bool panelTried_ = false;
    int phaseFrames_ = 0;  // frames spent in the tester's current phase
    Phase phase_ = Phase::Idle;
    int wait_ = 0;
    glm::vec2 pointer_{0.0f};
    // The controller's steering target as the drags so far set it, a fraction of its sideways range.
    float targetCross_ = 0.0f;
    TrackSurvey track_;
    SteeringPlan plan_;
    std::vector<SteeringPlan::Pickup> pickups_;
    int sincePlan_ = 0;
    platform::Ref<UIGameMenuCanvas> menu_;
    int buttonShown_ = 0;  // frames the result button has shown
    Presses presses_;
};

}  // namespace app
