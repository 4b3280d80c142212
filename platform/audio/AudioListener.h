#pragma once
// AudioListener: the ears of the scene. Once per frame the audio system places OpenAL's listener at the
// first enabled listener (in the order they were enabled), facing its forward (+z) with its up; cameras
// carry one each and switch it with their output. Without an enabled listener OpenAL's stays where it was
// last placed. Content name "AudioListener".

#include <vector>

#include "platform/core/Component.h"

namespace platform {

class AudioListener : public Component {
  public:
    ~AudioListener() override;

    // The listener heard from, or nullptr.
    static AudioListener* active();

    void onEnable() override;
    void onDisable() override;

  private:
    template <typename>
    friend class EnabledList;
    int enabledIndex_ = -1;  // place in the engine's enabled listeners, -1 when not enabled
};

}  // namespace platform
