#pragma once
// MusicSO: a music track as a data asset: one clip of the resources folder (kBasePath + _assetName, so
// "Music" is "resources/Audio/Music.ogg"), played on a source the caller owns with the asset's volume
// (default 1), pitch (default 1) and loop flag (default true).
//
// The clip loads lazily, at the first play (or cache()), and stays with the asset for the rest of the run.
// A name that finds no clip leaves it empty: play then starts the source without a clip (silence), and the
// next play looks again; the missing file is warned about once (AudioClip::load).
//
// Fades move the source's volume with the in-expo ease (slow start, steep end) on game time, as a property
// animation on behalf of the source: fadeIn from 0 to _volume (it does not start the source: play it before
// or right after), fadeOut from the current volume to 0, then stops the source. Each calls onComplete, when
// given, at its end (fadeOut after the stop). A fade ends quietly, without onComplete, if the source goes.
//
// Content checks (--validate): a clip name (or a clip), and a volume and pitch within BasicAudioSO's bounds.

#include <functional>
#include <memory>
#include <string>

#include "platform/animation/AnimationHandle.h"
#include "platform/assets/DataAsset.h"
#include "platform/reflection/Reflected.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

namespace Morv {

class MusicSO : public platform::DataAsset {
  public:
    static inline const std::string kBasePath = "Audio/";

    MusicSO();
    ~MusicSO() override;

    std::string assetFullPath() const { return kBasePath + _assetName; }

    void play(platform::AudioSource& source);
    void stop(platform::AudioSource& source);
    void pause(platform::AudioSource& source);
    // A paused source continues where it was paused.
    void resume(platform::AudioSource& source);
    platform::AnimationHandle fadeIn(float duration, platform::AudioSource& source,
                                     std::function<void()> onComplete = {});
    platform::AnimationHandle fadeOut(float duration, platform::AudioSource& source,
                                      std::function<void()> onComplete = {});
    // Loads the clip when it is not loaded yet.
    void cache();

    const std::shared_ptr<platform::AudioClip>& music() const { return _music; }
    const std::string& assetName() const { return _assetName; }
    float volume() const { return _volume; }
    float pitch() const { return _pitch; }
    bool loop() const { return _loop; }

  private:
    GELATOWER_REFLECTED(MusicSO);

    std::shared_ptr<platform::AudioClip> _music;
    std::string _assetName;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = true;
};

}  // namespace Morv
