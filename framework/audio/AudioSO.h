#pragma once
// AudioSO: the abstract sound asset that the audio manager plays. BasicAudioSO is the one kind the
// framework has. Sound assets live in shared pointers (the asset database makes them so), and hand
// themselves to the manager as such (shared()).
//
// Members, in slot order: play(source) on the caller's source through the manager; stop(); resetIndexes()
// of the clip and pitch counters; pitch read and write; requiredCountForBatch; isLooped; source read and
// write, the source the asset last played on (absent once that source is destroyed).

#include <memory>
#include <string>

#include "platform/assets/DataAsset.h"

namespace platform {
class AudioSource;
}

namespace Morv {

class AudioSO : public platform::DataAsset {
  public:
    virtual void play(platform::AudioSource* source) = 0;
    virtual void stop() = 0;
    virtual void resetIndexes() = 0;
    virtual float pitch() = 0;
    virtual void setPitch(float value) = 0;
    virtual int requiredCountForBatch() const = 0;
    virtual bool isLooped() const = 0;
    virtual platform::AudioSource* source() const = 0;
    virtual void setSource(platform::AudioSource* source) = 0;

    // The asset's text form: its asset path, or "(AudioSO)" for one made in code.
    std::string toString() const;
    // The shared pointer that holds the asset (std::bad_weak_ptr when none does).
    std::shared_ptr<AudioSO> shared() { return std::static_pointer_cast<AudioSO>(shared_from_this()); }
};

}  // namespace Morv
