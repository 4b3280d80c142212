/*
 * Starts, restarts and fades one music track in answer to broadcasts. Playback changes only in
 * begin() and fadeOut(), which the two event handlers and the quit callback call. Both use the
 * source looked up once in awake() and do nothing without it or without a track. _levelSeen links
 * the handlers: sound switched on before the first level load waits for that load.
 */
#include "game/audio/GameMusic.h"

#include "framework/audio/AudioManager.h"
#include "framework/core/MorvConstants.h"
#include "framework/core/MorvExtensions.h"
#include "platform/animation/Tween.h"
#include "platform/core/Log.h"
#include "platform/reflection/Reflect.h"

void GameMusic::awake() {
    _source = getComponent<platform::AudioSource>();
    if (!_source)
        platform::Log::warning("[GameMusic::awake] '{0}' has no AudioSource: no music plays",
                               sceneObject().name());
}

void GameMusic::onEnable() {
    Morv::MorvExtensions::addListener(this, Events::LEVEL_LOADED, &GameMusic::onLevelLoaded);
    Morv::MorvExtensions::addListener(this, Morv::MorvConstants::Events::SETTINGS_SOUND_STATE_CHANED,
                                      &GameMusic::onSoundStateChange);
}

void GameMusic::onDisable() {
    Morv::MorvExtensions::removeListener(this, Events::LEVEL_LOADED, &GameMusic::onLevelLoaded);
    Morv::MorvExtensions::removeListener(this, Morv::MorvConstants::Events::SETTINGS_SOUND_STATE_CHANED,
                                         &GameMusic::onSoundStateChange);
}

void GameMusic::begin() {
    platform::AudioSource* source = _source.get();
    if (!_music || !source) return;
    // A fade still running on this source must end first, or an unfinished fade-out would work
    // against the fade-in started below.
    platform::Tween::stopAll(*source);
    _music->play(*source);
    _music->fadeIn(_fadeInSeconds, *source);
}

void GameMusic::fadeOut() {
    platform::AudioSource* source = _source.get();
    // A source that is not playing is left alone, so quitting in silence starts no fade.
    if (!_music || !source || !source->isPlaying()) return;
    platform::Tween::stopAll(*source);
    _music->fadeOut(_fadeOutSeconds, *source);
}

void GameMusic::onLevelLoaded(platform::SceneObject*, LevelLoadedEvent&) {
    if (_levelSeen) return;
    // Set before the sound check, so that a first level loaded with sound off still lets
    // onSoundStateChange() start the music later.
    _levelSeen = true;
    Morv::AudioManager* manager = Morv::AudioManager::instance();
    if (manager && !manager->isSoundOn()) return;
    _begun = true;
    begin();
}

void GameMusic::onSoundStateChange(platform::SceneObject*, Morv::Event<bool>& eventData) {
    if (!eventData.data()) {
        fadeOut();
    } else if (_levelSeen) {
        _begun = true;
        begin();
    }
}

void GameMusic::onApplicationQuit() {
    fadeOut();
}

GELATOWER_REFLECT(GameMusic, platform::Component) {
    type.field("_music", &GameMusic::_music, platform::Access::Private)
        .field("_fadeInSeconds", &GameMusic::_fadeInSeconds, platform::Access::Private)
        .field("_fadeOutSeconds", &GameMusic::_fadeOutSeconds, platform::Access::Private);
}
