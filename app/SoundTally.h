#pragma once
// SoundTally: puts the effects the game played, by kind, into the run summary ("sounds"). It reads the
// game's audio player (AudioPlayer::playCount) when the application quits, the last moment the player is
// still there; every AudioFX kind but NoSound is listed, 0 until then and for a run without a player.
// start() is called once the run's engine exists (a new engine drops earlier subscriptions).

#include "app/RunSummary.h"
#include "platform/core/Signal.h"

namespace app {

class SoundTally {
  public:
    explicit SoundTally(RunSummary& summary);
    void start();

  private:
    void take();

    RunSummary& summary_;
    platform::ScopedConnection quitting_;
};

}  // namespace app
