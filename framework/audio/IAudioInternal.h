#pragma once
// IAudioInternal: how the audio manager drives a sound asset, past the sound switch and the playing list
// (internal to the framework). In slot order: playInternal(source) plays one clip on the source,
// stopInternal() stops the asset's last source, playBatchInternal(source) plays one clip of the batch.

namespace platform {
class AudioSource;
}

namespace Morv {

class IAudioInternal {
  public:
    virtual ~IAudioInternal() = default;
    virtual void playInternal(platform::AudioSource& source) = 0;
    virtual void stopInternal() = 0;
    virtual void playBatchInternal(platform::AudioSource& source) = 0;
};

}  // namespace Morv
