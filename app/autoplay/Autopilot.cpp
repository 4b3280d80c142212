/*
 * Plays the game through scripted touches, as a state machine that beforeFrame advances once per
 * frame. A loaded level is waited for, then a press sets the runner off and becomes the drag that
 * steers him. While steering, the planned sideways position is turned into pixels of finger
 * movement, and the plan is renewed at intervals. When the level ends, the finger lifts and the
 * Next or Retry button is tapped, until levelLoaded starts the cycle again. The phase and the
 * count of a human lift together tell whether the finger is down, so they must change with the
 * touches sent.
 */
#include "app/autoplay/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "framework/scenes/SceneManager.h"
#include "framework/ui/Popup.h"
#include "game/flow/CharacterBuilder.h"
#include "game/flow/GameManager.h"
#include "game/flow/RoadManager.h"
#include "game/runner/Character.h"
#include "game/runner/SplineRoadController.h"
#include "game/shared/CharacterSO.h"
#include "game/stack/StackNode.h"
#include "game/stack/StackSystem.h"
#include "game/ui/ControlPanelButton.h"
#include "game/ui/ControlPanelController.h"
#include "game/ui/UIGameMenuCanvas.h"
#include "game/utility/AppUtility.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace app {

namespace {

// Frames per second the row's easing is counted in: the stack eases once per frame.
constexpr float kFramesPerSecond = 60.0f;

// Where the finger presses to start and after a lift: the middle of the screen, a third of the way up.
glm::vec2 pressPoint() {
    return {platform::Screen::width() * 0.5f, platform::Screen::height() * 0.3f};
}

// Looked up anew at each call and null as long as one link of the chain is absent; callers must
// check.
Character* runner() {
    GameManager* game = GameManager::instance();
    CharacterBuilder* builder = game ? game->characterBuilder() : nullptr;
    return builder ? builder->character() : nullptr;
}

// A scene load is active: its transition covers the screen (and takes the presses) until it has ended.
bool sceneChanging() {
    const Morv::SceneManager* scenes = Morv::SceneManager::instance();
    return scenes && scenes->isLoading();
}

// Where the tester's three fingers rest: across the screen, a fifth of the way down from the top.
glm::vec2 fingerPoint(int finger) {
    // The fingers land at 30, 50 and 70 percent of the width: 300, 500 and 700 on a screen 1000
    // pixels wide.
    return {platform::Screen::width() * (0.3f + 0.2f * static_cast<float>(finger)),
            platform::Screen::height() * 0.8f};
}

// The debug panel's panel object when it shows, else nullptr.
const ControlPanelController* openDebugPanel() {
    const auto* controller = platform::SceneObject::findObjectOfType<ControlPanelController>();
    const platform::SceneObject* panel = controller ? controller->panel.get() : nullptr;
    // A controller whose panel is hidden counts as closed, which is how testPanel sees whether the
    // gesture worked.
    return panel && panel->activeInHierarchy() ? controller : nullptr;
}

// The debug panel's Reset Save button that shows, or nullptr.
const platform::RectTransform* resetButton(const ControlPanelController& controller) {
    const platform::SceneObject* panel = controller.panel.get();
    if (!panel) return nullptr;
    for (const ControlPanelButton* button : panel->getComponentsInChildren<ControlPanelButton>())
        if (button->action() == ControlPanelAction::ResetSave)
            return button->sceneObject().getComponent<platform::RectTransform>();
    return nullptr;
}

}  // namespace

void Autopilot::setHuman(float skill, uint32_t seed) {
    human_ = true;
    person_.reset(skill, seed);
}

void Autopilot::levelLoaded() {
    // The finger is down only while steering and not in a human lift; releasing it in any other
    // state would send a release without a press.
    if (phase_ == Phase::Steering && liftWait_ == 0) input_.release(input_.nextFrame(), pointer_);
    // The three fingers of the debug gesture are still down in this phase and must come up before
    // the new level is played.
    if (phase_ == Phase::Gesture) fingers(input_.nextFrame(), false);
    phase_ = Phase::Waiting;
    wait_ = kPressDelayFrames + startDelay_;
    liftWait_ = 0;
    if (human_) {
        person_.levelLoaded();
        wait_ += person_.startDelayFrames();
    }
    targetCross_ = 0.0f;
    // An empty track makes the next replan survey the new level, and the zero count below makes
    // the first steering frame plan at once.
    track_.clear();
    sincePlan_ = 0;
    buttonShown_ = 0;
}

void Autopilot::levelEnded() {
    if (phase_ == Phase::Steering && liftWait_ == 0) input_.release(input_.nextFrame(), pointer_);
    liftWait_ = 0;
    // After a tap the phase stays Tapped, so a late end of level does not start the first tap's
    // delay over again.
    if (phase_ != Phase::Tapped) phase_ = Phase::Ended;
}

void Autopilot::beforeFrame() {
    // The game stands paused (its time scale 0): a player waits for it, touching nothing.
    if (platform::Time::timeScale() == 0.0f) return;
    const int frame = input_.nextFrame();
    switch (phase_) {
        case Phase::Idle:
            return;
        case Phase::Waiting:
            // The delay runs down during a scene change too; the press comes once both are over.
            if (wait_ > 0) --wait_;
            // A player cannot press while a scene change still covers the screen.
            if (wait_ > 0 || sceneChanging()) return;
            // The tester tries the panel once per run, at the first level that begins after a tap
            // on Next. The flag is set before the gesture, so a failed try is not repeated.
            if (tester_ && !panelTried_ && presses_.next > 0) {
                panelTried_ = true;
                fingers(frame, true);
                phase_ = Phase::Gesture;
                phaseFrames_ = 0;
                return;
            }
            startRunner(frame);
            return;
        case Phase::Lifted:
            startRunner(frame);
            return;
        case Phase::Gesture:
        case Phase::PanelOpen:
        case Phase::Resetting:
            testPanel(frame);
            return;
        case Phase::Steering:
            // A runner that died mid-drag ends the level without the autopilot being told at once.
            if (bool next; shownButton(next)) {
                levelEnded();
                return;
            }
            // A careless player presses to start and then holds the finger still.
            if (!careless_) steer(frame);
            return;
        case Phase::Ended:
        case Phase::Tapped:
            watchButtons(frame);
            return;
    }
}

void Autopilot::startRunner(int frame) {
    pointer_ = pressPoint();
    input_.press(frame, pointer_);
    phase_ = Phase::Steering;
}

void Autopilot::fingers(int frame, bool down) {
    for (int finger = 0; finger < 3; ++finger)
        if (down)
            input_.touchDown(frame, finger, fingerPoint(finger));
        else
            input_.touchUp(frame, finger, fingerPoint(finger));
}

void Autopilot::testPanel(int frame) {
    ++phaseFrames_;
    const ControlPanelController* panel = openDebugPanel();
    switch (phase_) {
        case Phase::Gesture:
            // The fingers stay down until the panel shows or the frames allowed for the gesture
            // run out; either way they are lifted next.
            if (!panel && phaseFrames_ < kGestureFrames) return;
            fingers(frame, false);
            if (!panel) {
                platform::Log::warning("[Autopilot] The debug panel did not open for three fingers");
                // Lifted makes the next frame press and start the runner, so a failed panel test
                // does not stop the run.
                phase_ = Phase::Lifted;
                return;
            }
            phase_ = Phase::PanelOpen;
            phaseFrames_ = 0;
            return;
        case Phase::PanelOpen: {
            // An open panel is given time before the tap; one that has closed again goes straight
            // to the warning below.
            if (panel && phaseFrames_ < kTapDelayFrames) return;
            const platform::RectTransform* reset = panel ? resetButton(*panel) : nullptr;
            if (!reset) {
                platform::Log::warning("[Autopilot] The debug panel shows no Reset Save button");
                phase_ = Phase::Lifted;
                return;
            }
            pointer_ = reset->screenRect().center();
            input_.press(frame, pointer_);
            // Press and release fall on successive frames, so the button receives both as a tap.
            input_.release(frame + 1, pointer_);
            ++presses_.reset;
            phase_ = Phase::Resetting;
            phaseFrames_ = 0;
            return;
        }
        case Phase::Resetting:
            // The reload's LEVEL_LOADED ends this phase (levelLoaded).
            if (phaseFrames_ < kResetFrames) return;
            platform::Log::warning("[Autopilot] The debug panel's reset brought no level");
            phase_ = Phase::Lifted;
            return;
        default:
            return;
    }
}

void Autopilot::replan() {
    Character* character = runner();
    GameManager* game = GameManager::instance();
    RoadManager* roads = RoadManager::instance();
    // Leaving early keeps the plan as it was; when there is none yet, wantedLateral tries again on
    // the next frame.
    if (!character || !character->characterSO() || !game || !roads) return;
    if (!track_.surveyed()) {
        const Level* level = game->level();
        // The survey is done once per level, since levelLoaded clears the track; refresh below
        // runs for every plan.
        if (!level || !track_.survey(*level)) return;
    }
    const auto* controller = character->sceneObject().getComponent<SplineRoadController>();
    const StackSystem* stack = character->stackSystem();
    if (!controller || !stack) return;
    track_.refresh();

    const CharacterSO& settings = *character->characterSO();
    SteeringPlan::Runner state;
    state.s = track_.trackDistance(roads->roadIndex(), controller->currentDistance());
    // Steering fractions times hMovementDistance give sideways units: with a distance of 3, a
    // cross of 0.5 lies 1.5 units from the middle.
    state.halfRange = settings.hMovementDistance * SplineRoadController::MAX_CROSS;
    state.lateral = controller->cross() * settings.hMovementDistance;
    state.nodes = stack->nodeCount();
    state.rowLead = stack->transform().position().z - character->transform().position().z;
    state.nodeSpacing = stack->NODE_Z_OFFSET;
    // Each node eases toward the one behind it by the factor t once per frame: it trails by
    // (1 - t) / t frames, spread by sqrt(1 - t) / t frames per sqrt(node) (twice that is kept clear).
    const float t =
        std::clamp(stack->stackSystemSO() ? stack->stackSystemSO()->smoothTime : 1.0f, 0.05f, 1.0f);
    // The lower bound on t keeps the divisions by t finite, and without stack settings t is 1,
    // which gives no lag and no blur.
    const float unitsPerFrame = settings.speed / kFramesPerSecond;
    // At speed 12 a frame covers 0.2 units; with t at 0.5 each node trails by 0.2 * 0.5 / 0.5 =
    // 0.2 units, and the blur below comes to about 0.57.
    state.lagPerNode = unitsPerFrame * (1.0f - t) / t;
    state.blurPerNode = 2.0f * unitsPerFrame * std::sqrt(1.0f - t) / t;
    state.speed = settings.speed;
    state.time = platform::Time::time();
    if (human_) {
        state.horizon = person_.limits().horizon;
        state.misread = person_.limits().misread;
        state.misreadSeed = person_.seed();
    }

    pickups_.clear();
    // Thrown nodes may be gone by now, so empty references are skipped.
    for (const auto& thrown : stack->thrownNodes())
        if (const StackNode* node = thrown.get()) pickups_.push_back({node->transform().position()});
    plan_.plan(track_, state, pickups_);
}

bool Autopilot::wantedLateral(int frame, float& lateral) {
    // The count is tested before it is lowered: a plan sets it to kReplanFrames - 1, so the next
    // one comes kReplanFrames calls later. With no plan, every call tries again.
    if (sincePlan_-- <= 0 || !plan_.planned()) {
        replan();
        sincePlan_ = kReplanFrames - 1;
        if (human_ && plan_.planned()) person_.keep(plan_, frame);
    }
    if (!plan_.planned()) return false;
    Character* character = runner();
    RoadManager* roads = RoadManager::instance();
    const auto* controller =
        character ? character->sceneObject().getComponent<SplineRoadController>() : nullptr;
    if (!controller || !roads) return false;
    // The position is read off the plan somewhat ahead of the runner, so the drag begins before he
    // gets there.
    const float aim = track_.trackDistance(roads->roadIndex(), controller->currentDistance()) + kAimAhead;
    // When the person gives no answer, steer leaves the finger where it is for this frame.
    if (human_) return person_.lateralAt(frame, aim, lateral);
    lateral = plan_.lateralAt(aim);
    return true;
}

void Autopilot::steer(int frame) {
    Character* character = runner();
    if (!character || !character->characterSO()) return;
    const CharacterSO& settings = *character->characterSO();
    if (human_ && liftWait_ > 0) {
        // The person's finger is up; it comes down again in the middle of the screen.
        if (--liftWait_ == 0) {
            pointer_ = pressPoint();
            input_.press(frame, pointer_);
        }
        return;
    }
    float lateral = 0.0f;
    // The distance is tested first because it divides the lateral position below.
    if (settings.hMovementDistance <= 0.0f || !wantedLateral(frame, lateral)) return;
    // Pixels to steering fraction: the controller's drag factor.
    const float perPixel =
        SplineRoadController::DRAG_FACTOR * settings.hSpeed * AppUtility::MOVEMENT_FACTOR();
    if (perPixel <= 0.0f) return;
    const float wanted = std::clamp(lateral / settings.hMovementDistance, -SplineRoadController::MAX_CROSS,
                                    SplineRoadController::MAX_CROSS);
    const float step = human_ ? person_.fingerStep(wanted, targetCross_) : wanted - targetCross_;
    // What the cap cuts off is not lost: with 0.01 per pixel a gap of 0.5 needs 50 pixels, and if
    // only 40 may go, 0.1 is left for the next frame.
    const float pixels = std::clamp(step / perPixel, -kMaxDragPixels, kMaxDragPixels);
    // The wait is stored by the condition itself. A lift takes the place of this frame's move, and
    // targetCross_ keeps its value, so the gap is still there afterwards.
    if (human_ && (liftWait_ = person_.liftFrames()) > 0) {
        input_.release(frame, pointer_);
        person_.fingerLifted();
        return;
    }
    // Moves below half a pixel are held back without being booked, so a slowly growing gap is sent
    // once it is large enough.
    if (std::abs(pixels) < 0.5f) return;
    const float x = pointer_.x + pixels;
    // Near the edge there is no room left to drag: the finger lifts, and the next frame presses in
    // the middle again with targetCross_ unchanged.
    if (x < kEdgePixels || x > platform::Screen::width() - kEdgePixels) {
        input_.release(frame, pointer_);
        phase_ = Phase::Lifted;
        return;
    }
    pointer_.x = x;
    input_.move(frame, pointer_);
    // This is the autopilot's own account of the steering its drags have asked for, kept within
    // the same limits as the wanted value; it is not read back from the controller.
    targetCross_ = std::clamp(targetCross_ + pixels * perPixel, -SplineRoadController::MAX_CROSS,
                              SplineRoadController::MAX_CROSS);
}

platform::Button* Autopilot::shownButton(bool& next) {
    if (!menu_)
        menu_ = platform::Ref<UIGameMenuCanvas>(platform::SceneObject::findObjectOfType<UIGameMenuCanvas>());
    const UIGameMenuCanvas* menu = menu_.get();
    if (!menu) return nullptr;
    auto shows = [](platform::Button* button) {
        return button && button->sceneObject().activeInHierarchy() && button->enabled() &&
               button->interactable();
    };
    // The comma sets next before the button is returned. Next wins when both buttons show, and
    // with neither the argument is left untouched.
    if (shows(menu->nextButton())) return next = true, menu->nextButton();
    if (shows(menu->retryButton())) return next = false, menu->retryButton();
    return nullptr;
}

void Autopilot::watchButtons(int frame) {
    bool next = false;
    platform::Button* button = shownButton(next);
    if (!button) {
        // The button must show without a break for the whole delay; one hidden frame starts the
        // count again.
        buttonShown_ = 0;
        return;
    }
    ++buttonShown_;
    // The first tap waits for kTapDelayFrames. If a button still shows after a tap, it is tapped
    // again after kRetapFrames, and each tap is counted.
    const int due = phase_ == Phase::Ended ? kTapDelayFrames : kRetapFrames;
    if (buttonShown_ < due) return;
    const auto* rect = button->sceneObject().getComponent<platform::RectTransform>();
    if (!rect) return;
    const glm::vec2 centre = rect->screenRect().center();
    input_.press(frame, centre);
    input_.release(frame + 1, centre);
    pointer_ = centre;
    (next ? presses_.next : presses_.retry) += 1;
    phase_ = Phase::Tapped;
    buttonShown_ = 0;
}

}  // namespace app
