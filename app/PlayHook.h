#pragma once
// PlayHook: the executable's say in the frame loop while the game plays.
//
//   - With a level file (--level-file), that level becomes the whole level list whenever the game's scene
//     loads (at start, after the boot scene's transition, and after every reload), before its game
//     manager starts.
//   - Every level result goes into the run summary: the first LEVEL_COMPLETED ("completed") or
//     LEVEL_FAILED ("failed") after a level loaded is that level's result; a later one for the same level
//     is not a second result. The entry has the saved level number, the level's index in the list, the
//     stack's node count when the level ended (at its first END_OF_LEVEL, before the head eats the row;
//     at the result for a level without one, a death), its multiplier, score and stars (ScoreKeeper), the
//     frames from the load to the result and, for a runner an obstacle killed, that obstacle. A frame of a
//     running level that ends with the game's time scale at 0 (the level paused) counts as one of the
//     summary's paused frames instead.
//   - The effects played, by kind, go into the summary when the run ends (SoundTally).
//   - With --autoplay the ViewCheck watches every frame (the summary's "view").
//   - With --autoplay the Autopilot plays through the scripted input source; it stops steering at the
//     level's end or result.
//   - With --levels N the run ends after the frame that brings the N-th result. A level that reached its
//     end without a result, or gave its result without a new level loading, within kEndedTimeoutFrames
//     ends the run too, with a warning, since nothing more can happen without a player.
//   - A scene that fails to load (its content refused, say), or a level the game manager refuses, ends
//     the run with an error and failed() true: the screen that asked for it would wait for ever.

#include <memory>
#include <optional>

#include "app/autoplay/Autopilot.h"
#include "app/RunSummary.h"
#include "app/SoundTally.h"
#include "app/ViewCheck.h"
#include "platform/app/FrameHook.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/input/ScriptedInput.h"

class GameManager;
class LevelSO;

namespace app {

class PlayHook : public platform::FrameHook {
  public:
    // Frames a run waits after a level ended for the next one to load: 10 s at 60 frames per second.
    static constexpr int kEndedTimeoutFrames = 600;

    // `levelFile`: the level list to use, or null for the authored one. `levels`: stop after that many
    // results. `autoplay`: the autopilot plays.
    PlayHook(RunSummary& summary, std::shared_ptr<LevelSO> levelFile, std::optional<int> levels,
             bool autoplay);
    ~PlayHook() override;

    // The scripted input the autopilot drives; the host reads it in place of the window's.
    platform::ScriptedInput& input() { return input_; }
    Autopilot& autopilot() { return autopilot_; }

    void started() override;
    void beforeFrame(int frame) override;
    bool afterFrame(int frame) override;
    // A scene failed to load: the run stopped on it.
    bool failed() const { return failed_; }

  private:
    class Listener;

    void onSceneLoaded();
    void onLevelLoaded();
    void onEndOfLevel();
    void onLevelResult(bool completed);
    int nodeCount() const;
    // What killed the runner (LevelResult::killedBy).
    std::string killer() const;

    RunSummary& summary_;
    std::shared_ptr<LevelSO> levelFile_;
    std::optional<int> levels_;
    bool autoplay_;
    platform::ScriptedInput input_;
    Autopilot autopilot_{input_};
    std::unique_ptr<Listener> listener_;
    platform::ScopedConnection sceneLoaded_;
    // The game manager of the scene loaded last, when it has one.
    platform::Ref<GameManager> gameManager_;
    SoundTally sounds_{summary_};
    std::optional<ViewCheck> view_;
    int levelFrames_ = 0;
    // A level is loaded and has no result yet.
    bool levelRunning_ = false;
    // The stack's node count at the level's first END_OF_LEVEL; empty before it.
    std::optional<int> endNodes_;
    // Frames since the level reached its end or its result, while no result or no new level followed;
    // empty while a level runs.
    std::optional<int> sinceEnded_;
    bool stop_ = false;
    bool failed_ = false;
};

}  // namespace app
