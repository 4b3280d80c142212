#pragma once
// PlayHook: the executable's say in the frame loop while the game plays.
//
//   - With a level file (--level-file), that level becomes the whole level list before the game starts.
//   - Every level result goes into the run summary: in this build a level ends when END_OF_LEVEL
//     arrives; its entry has the saved level number, the level's index in the list, the stack's node
//     count at that moment ("completed" with at least one node, else "failed") and the frames since
//     the level was loaded.
//   - With --autoplay the Autopilot plays through the scripted input source.
//   - With --levels N the run ends after the frame that brings the N-th result. A level that ended
//     (END_OF_LEVEL or LEVEL_FAILED) without a new level loading within kEndedTimeoutFrames ends the
//     run too, with a warning, since nothing more can happen without a player.

#include <memory>
#include <optional>

#include "app/Autopilot.h"
#include "app/RunSummary.h"
#include "platform/app/FrameHook.h"
#include "platform/input/ScriptedInput.h"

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

    void started() override;
    void beforeFrame(int frame) override;
    bool afterFrame(int frame) override;

  private:
    class Listener;

    void onLevelLoaded();
    void onLevelEnded(bool endOfLevel);

    RunSummary& summary_;
    std::shared_ptr<LevelSO> levelFile_;
    std::optional<int> levels_;
    bool autoplay_;
    platform::ScriptedInput input_;
    Autopilot autopilot_{input_};
    std::unique_ptr<Listener> listener_;
    int levelFrames_ = 0;
    bool levelRunning_ = false;
    // Frames since the level ended, while no new one has loaded; empty while a level runs.
    std::optional<int> sinceEnded_;
    bool stop_ = false;
};

}  // namespace app
