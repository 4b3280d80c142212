/*
 * Runs the shipped audio player on the rig's loopback device and checks sounds in two ways: the
 * rendered output must have a measurable level, and the player's count for the effect must match.
 * One test walks through the whole effect enum directly, the other triggers effects through the
 * game components that play them.
 */
#include "game/audio/AudioPlayer.h"

#include <gtest/gtest.h>

#include "framework/core/FSM.h"
#include "game/flow/end/ScoreBlock.h"
#include "game/runner/CharacterDeadAI.h"
#include "game/stack/ChocolateComponent.h"
#include "game/stack/CreamComponent.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "tests/game/audio/GameAudioRig.h"

namespace {

using game_audio_test::GameAudioRig;
using platform::SceneObject;

class AudioPlayerTest : public GameAudioRig {
  protected:
    void SetUp() override {
        load({playerObject(), audioObject()});
        frames(1);
    }
};

TEST_F(AudioPlayerTest, EveryEffectOfTheGameHasASoundThatIsHeard) {
    // Capturing starts before the first lookup, so warnings and errors logged for any effect in
    // the loop are seen by the checks at the end.
    platform::LogCapture log;
    for (const auto& entry : gelatowerEnumNames(AudioFX{})) {
        if (entry.value == AudioFX::NoSound) continue;
        auto sound = std::dynamic_pointer_cast<Morv::BasicAudioSO>(AudioPlayer::BringAuidoSO(entry.value));
        // A missing sound and one of another type both end up null after the cast. The assertion
        // leaves the test, since the following lines dereference the pointer.
        ASSERT_NE(sound, nullptr) << entry.name;
        ASSERT_FALSE(sound->clips().empty()) << entry.name;
        for (const auto& clip : sound->clips()) EXPECT_NE(clip, nullptr) << entry.name;
        AudioPlayer::PlaySFX(entry.value);
        EXPECT_GT(heardLevel(0.03f), 0.005f) << entry.name;
        // Silence is verified before the next effect, so a sound still ringing cannot pass for the
        // following one. Stopping does not reset the play count, which is read afterwards.
        AudioPlayer::StopAllSFX();
        EXPECT_LT(heardLevel(0.01f), 1e-6f) << entry.name;
        EXPECT_EQ(player().playCount(entry.value), 1) << entry.name;
    }
    EXPECT_TRUE(log.texts(platform::LogLevel::Warning).empty());
    EXPECT_TRUE(log.texts(platform::LogLevel::Error).empty());
}

TEST_F(AudioPlayerTest, TheGamePlaysItsEffectsWhereItActs) {
    SceneObject& cone = SceneObject::create("Cone");
    // std::ref keeps the lambda from returning a copy of the transform, as its deduced return type
    // would otherwise drop the reference.
    auto topping = [&] { return std::ref(SceneObject::create("Topping").transform()); };
    cone.addComponent<CreamComponent>().addComponentItem(topping());
    cone.addComponent<ChocolateComponent>().addComponentItem(topping());
    SceneObject::create("Block").addComponent<ScoreBlock>().passed();
    auto& fsm = SceneObject::create("Runner").addComponent<Morv::AI::FSM>();
    // The state is entered directly, without running the state machine, because entering is what
    // plays the death sound.
    CharacterDeadAI(0, fsm).onEnter();
    for (AudioFX kind : {AudioFX::CreamTopping, AudioFX::ChocolateTopping, AudioFX::HeadRise, AudioFX::Death})
        EXPECT_EQ(player().playCount(kind), 1) << platform::enumName(kind);
    EXPECT_GT(heardLevel(0.05f), 0.005f);
}

}  // namespace
