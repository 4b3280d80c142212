/*
 * Pops a score block's box along one axis at a time, x for the pulse and z for the premium mark,
 * and checks the block's multiplier as content. awake has to record the box's scale before either
 * animation runs, because both start from that record and not from the current scale.
 */
#include "game/flow/end/ScoreBlock.h"

#include <string>

#include "game/audio/AudioPlayer.h"
#include "platform/animation/Tween.h"
#include "platform/assets/ContentCheck.h"
#include "platform/core/Transform.h"
#include "platform/reflection/Reflect.h"

GELATOWER_REFLECT(ScoreBlock, platform::Component) {
    type.field("_type", &ScoreBlock::_type, platform::Access::Private)
        .field("_box", &ScoreBlock::_box, platform::Access::Private)
        .field("_duration", &ScoreBlock::_duration, platform::Access::Private)
        .field("_additionalScale", &ScoreBlock::_additionalScale, platform::Access::Private)
        .field("_multiplier", &ScoreBlock::_multiplier, platform::Access::Private);
}

void ScoreBlock::awake() {
    if (platform::Transform* box = _box.get()) _restScale = box->localScale();
}

void ScoreBlock::passed() {
    // Set before the box is looked up, so a block without a box still counts as passed.
    _executed = true;
    AudioPlayer::PlaySFX(AudioFX::HeadRise);
    platform::Transform* box = _box.get();
    if (!box) return;
    const glm::vec3 wide(_restScale.x + _additionalScale, _restScale.y, _restScale.z);
    // Two ping-pong loops make one trip out and back: with the defaults a width of 1 goes to 3.5
    // and returns to 1 in 0.2 s.
    _pulse =
        platform::Tween::scale(*box, wide, _duration).from(_restScale).loops(2, platform::LoopType::PingPong);
}

void ScoreBlock::playPremiumAnimation() {
    _executed = true;
    platform::Transform* box = _box.get();
    if (!box) return;
    // A pulse still running would go on writing the scale against the new tween, and stopping it
    // midway leaves x too wide, hence the reset on the next line.
    platform::Tween::stop(_pulse);
    box->setLocalScale(_restScale);
    const glm::vec3 deep(_restScale.x, _restScale.y, _restScale.z + _additionalScale);
    platform::Tween::scale(*box, deep, _duration);
}

namespace {

// A multiplier below 1 would take points away for reaching a block.
std::optional<platform::ContentProblem> checkMultiplier(const ScoreBlock& block) {
    if (block.multiplier() >= 1) return std::nullopt;
    return platform::ContentProblem{
        {}, "a _multiplier of at least 1 (not " + std::to_string(block.multiplier()) + ")"};
}

}  // namespace

void addScoreBlockChecks() {
    platform::ContentCheck::add<ScoreBlock>(checkMultiplier);
}
