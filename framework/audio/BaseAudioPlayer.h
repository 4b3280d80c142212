#pragma once
// BaseAudioPlayer<T>: a keep-alive component (place it in the first scene) that maps the values of the
// game's effect enumeration T to sound assets, so that game code names an effect:
//
//   AudioPlayer::PlaySFX(AudioFX::ConePicked);
//
// The class-wide operations use the keep-alive instance and do nothing (IsPlaying: false, BringAuidoSO:
// none) while there is none. Look-ups walk the authored table (_audioList) in order and take the first
// entry of the value. Playing, stopping and asking go through the scene's AudioManager, when there is one.
// A value without an entry logs "[AudioPlayer::playerSFX] Could not found SFX: '<name>'" at information
// level and plays nothing. Once the application has begun to quit the instance operations do nothing (the
// scene's manager is gone by then).
//
// The player counts, by value, the effects it handed to the manager while the manager's sound switch was
// on (playCount), for the run's report.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/audio/AudioData.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/SingletonDontDestroy.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/reflection/EnumNames.h"

namespace Morv {

template <typename T>
struct BaseAudioPlayerFields;

template <typename T>
class BaseAudioPlayer : public SingletonDontDestroy<BaseAudioPlayer<T>> {
  public:
    using Base = SingletonDontDestroy<BaseAudioPlayer<T>>;

    // With onlyOnce, nothing while the effect is still playing.
    static void PlaySFX(T soundFX, bool mode3D = false, bool onlyOnce = false) {
        if (onlyOnce && IsPlaying(soundFX)) return;
        if (BaseAudioPlayer* player = Base::instance()) player->playSFX(soundFX, mode3D);
    }
    static void StopSFX(T soundFX) {
        if (BaseAudioPlayer* player = Base::instance()) player->stopSFX(soundFX);
    }
    static bool IsPlaying(T soundFX) {
        BaseAudioPlayer* player = Base::instance();
        return player && player->isPlaying(soundFX);
    }
    static std::shared_ptr<AudioSO> BringAuidoSO(T soundFX) {
        BaseAudioPlayer* player = Base::instance();
        return player ? player->bringAudioSO(soundFX) : nullptr;
    }
    static void StopAllSFX() {
        if (BaseAudioPlayer* player = Base::instance()) player->stopAllSFX();
    }

    void playSFX(T soundFX, bool mode3D) {
        if (platform::Application::isQuitting()) return;
        const AudioData<T>* entry = find(soundFX);
        if (!entry) {
            platform::Log::info("[AudioPlayer::playerSFX] Could not found SFX: '{0}'",
                                platform::enumName(soundFX));
            return;
        }
        AudioManager* manager = AudioManager::instance();
        if (!manager) return;
        if (manager->isSoundOn() && entry->audio) ++_playCounts[soundFX];
        manager->play(entry->audio, mode3D);
    }
    void stopSFX(T soundFX) {
        const AudioData<T>* entry = find(soundFX);
        if (!entry || platform::Application::isQuitting()) return;
        if (AudioManager* manager = AudioManager::instance()) manager->stop(entry->audio);
    }
    bool isPlaying(T soundFX) const {
        const AudioData<T>* entry = find(soundFX);
        if (!entry || !entry->audio || platform::Application::isQuitting()) return false;
        AudioManager* manager = AudioManager::instance();
        return manager && manager->isPlaying(*entry->audio);
    }
    std::shared_ptr<AudioSO> bringAudioSO(T soundFX) const {
        const AudioData<T>* entry = find(soundFX);
        return entry ? entry->audio : nullptr;
    }
    void stopAllSFX() {
        if (platform::Application::isQuitting()) return;
        AudioManager* manager = AudioManager::instance();
        if (!manager) return;
        for (const AudioData<T>& entry : _audioList) manager->stop(entry.audio);
    }

    const std::vector<AudioData<T>>& audioList() const { return _audioList; }
    int playCount(T soundFX) const {
        auto it = _playCounts.find(soundFX);
        return it == _playCounts.end() ? 0 : it->second;
    }
    const std::map<T, int>& playCounts() const { return _playCounts; }

  private:
    friend struct BaseAudioPlayerFields<T>;

    const AudioData<T>* find(T soundFX) const {
        for (const AudioData<T>& entry : _audioList)
            if (entry.soundFX == soundFX) return &entry;
        return nullptr;
    }

    std::vector<AudioData<T>> _audioList;
    std::map<T, int> _playCounts;
};

}  // namespace Morv
