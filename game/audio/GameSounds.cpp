/*
 * Turns level and pick-up broadcasts into sound effects and decides when the pick-up pitch goes
 * back to its first step. The static ConePicked calls and the COLLECTABLE_PICKED listener meet in
 * conePicked, so pick-ups from either path share one _lastPickTime and count as one streak. The
 * static calls find the component through a shared reference that onEnable sets and onDisable
 * clears; without it they play the effect directly, with no streak timing.
 */
#include "game/audio/GameSounds.h"

#include "framework/audio/AudioManager.h"
#include "framework/core/MorvExtensions.h"
#include "game/audio/AudioPlayer.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/reflection/Reflect.h"

namespace {

// The enabled GameSounds, if any.
platform::Ref<GameSounds>& enabledSounds() {
    static platform::Ref<GameSounds> current;
    return current;
}

// Does nothing when the player returns no sound asset for the effect.
void resetSteps(AudioFX effect) {
    if (auto sound = AudioPlayer::BringAuidoSO(effect)) sound->resetIndexes();
}

}  // namespace

void GameSounds::ConePicked() {
    if (GameSounds* sounds = enabledSounds().get())
        sounds->conePicked(nullptr);
    else
        AudioPlayer::PlaySFX(AudioFX::ConePicked);
}

void GameSounds::ConePicked(const glm::vec3& at) {
    if (GameSounds* sounds = enabledSounds().get())
        sounds->conePicked(&at);
    else
        AudioPlayer::PlaySFXAt(AudioFX::ConePicked, at);
}

void GameSounds::conePicked(const glm::vec3* at) {
    const float now = platform::Time::time();
    // A negative time means no pick-up yet. With a gap of 1.2, pick-ups at 10.0 and 11.0 stay in
    // one streak, while the next at 12.5 comes 1.5 later and resets the steps. The reset has to
    // come before the play, so that this pick-up already sounds at the first step.
    if (_lastPickTime < 0.0f || now - _lastPickTime > _streakGap) resetSteps(AudioFX::ConePicked);
    _lastPickTime = now;
    if (at)
        AudioPlayer::PlaySFXAt(AudioFX::ConePicked, *at);
    else
        AudioPlayer::PlaySFX(AudioFX::ConePicked);
}

void GameSounds::awake() {
    // Without save data the sound switch stays as it is.
    if (!_saveData) return;
    if (Morv::AudioManager* manager = Morv::AudioManager::instance()) manager->setIsSoundOn(_saveData->sound);
}

void GameSounds::onEnable() {
    enabledSounds() = this;
    Morv::MorvExtensions::addListener(this, Events::LEVEL_LOADED, &GameSounds::onLevelLoaded);
    Morv::MorvExtensions::addListener(this, Events::COLLECTABLE_PICKED, &GameSounds::onCollectablePicked);
    Morv::MorvExtensions::addListener(this, Events::LEVEL_COMPLETED, &GameSounds::onLevelCompleted);
    Morv::MorvExtensions::addListener(this, Events::LEVEL_FAILED, &GameSounds::onLevelFailed);
}

void GameSounds::onDisable() {
    // If another GameSounds was enabled later, the reference is already its own and must survive
    // this one's disabling.
    if (enabledSounds().get() == this) enabledSounds().reset();
    Morv::MorvExtensions::removeListener(this, Events::LEVEL_LOADED, &GameSounds::onLevelLoaded);
    Morv::MorvExtensions::removeListener(this, Events::COLLECTABLE_PICKED, &GameSounds::onCollectablePicked);
    Morv::MorvExtensions::removeListener(this, Events::LEVEL_COMPLETED, &GameSounds::onLevelCompleted);
    Morv::MorvExtensions::removeListener(this, Events::LEVEL_FAILED, &GameSounds::onLevelFailed);
}

void GameSounds::onLevelLoaded(platform::SceneObject*, LevelLoadedEvent&) {
    _lastPickTime = -1.0f;
    resetSteps(AudioFX::ConePicked);
    resetSteps(AudioFX::HeadRise);
}

void GameSounds::onCollectablePicked(platform::SceneObject*, CollectablePickedEvent&) {
    conePicked(nullptr);
}

void GameSounds::onLevelCompleted(platform::SceneObject*, LevelEndEvent&) {
    AudioPlayer::PlaySFX(AudioFX::LevelCompleted);
}

void GameSounds::onLevelFailed(platform::SceneObject*, LevelEndEvent&) {
    AudioPlayer::PlaySFX(AudioFX::LevelFailed);
}

GELATOWER_REFLECT(GameSounds, platform::Component) {
    type.field("_saveData", &GameSounds::_saveData, platform::Access::Private)
        .field("_streakGap", &GameSounds::_streakGap, platform::Access::Private);
}
