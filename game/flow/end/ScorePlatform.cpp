/*
 * Stages the end of a level around one moving target, the transform of the head it is given.
 * moveCharacterToTargetPoint stores that target and the stack for the rest of the sequence, so it
 * must run before moveUpwards, which eats the stack and, after a pause, calls rise. During the
 * rise _checkForBlocks lets update run checkBlocks each frame, which pops the blocks the target
 * has reached and records the highest one and the latest premium one. Those records decide the
 * level's multiplier and which block gets the premium mark.
 */
#include "game/flow/end/ScorePlatform.h"

#include <any>
#include <limits>

#include "framework/core/MorvExtensions.h"
#include "game/audio/AudioPlayer.h"
#include "game/cameras/CameraManager.h"
#include "game/flow/ActiveBelow.h"
#include "game/flow/Level.h"
#include "game/flow/end/ScoreBlock.h"
#include "game/runner/Character.h"
#include "game/runner/Head.h"
#include "game/shared/Events.h"
#include "game/stack/StackSystem.h"
#include "platform/animation/Tween.h"
#include "platform/assets/ContentCheck.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/reflection/Reflect.h"

GELATOWER_REFLECT(ScorePlatform, platform::Component) {
    type.field("_targetPosition", &ScorePlatform::_targetPosition, platform::Access::Private)
        .field("_targetPostMoveDuration", &ScorePlatform::_targetPostMoveDuration, platform::Access::Private)
        .field("_endGameCameraDuration", &ScorePlatform::_endGameCameraDuration, platform::Access::Private)
        .field("_blocks", &ScorePlatform::_blocks, platform::Access::Private)
        .field("_head", &ScorePlatform::_head, platform::Access::Private);
}

namespace {

// The camera blends of the sequence end in nothing of their own.
void switchCamera(CameraType type, float duration, platform::Ease ease) {
    if (auto* cameras = CameraManager::instance())
        cameras->switchCamera(type, duration, ease, [](Morv::BaseCamera<CameraType>&) {});
}

}  // namespace

platform::Transform* ScorePlatform::targetPosition() const {
    return _targetPosition.get();
}

Head* ScorePlatform::head() const {
    return _head.get();
}

ScoreBlock* ScorePlatform::latestPremiumScoreBlock() const {
    return _latestPremiumScoreBlock.get();
}

ScoreBlock* ScorePlatform::reachedBlock() const {
    return _reachedBlock.get();
}

// 1 is the neutral factor, so a score multiplied by it stays the plain cone count.
int ScorePlatform::reachedMultiplier() const {
    const ScoreBlock* block = _reachedBlock.get();
    return block ? block->multiplier() : 1;
}

void ScorePlatform::onTriggerEnter(platform::Collider& other) {
    if (_isTriggeredAlready || !other.sceneObject().getComponentInParent<Character>()) return;
    // Set before the dispatch, so a trigger that arrives while the listeners run is ignored.
    _isTriggeredAlready = true;
    Morv::MorvExtensions::dispatchEvent(*this, LevelEndEvent(Events::END_OF_LEVEL, std::any(this)));
}

void ScorePlatform::moveCharacterToTargetPoint(Character& character, Head* head, StackSystem* stack,
                                               std::function<void()> onComplete) {
    // Two heads can be involved: the given one rises, while the platform's own _head plays the
    // face animations.
    _target = head ? &head->transform() : nullptr;
    _stackSystem = stack;
    if (Head* own = _head.get()) own->playAnimation(HeadAnimation::OpenMouth);
    switchCamera(CameraType::EndGame, _endGameCameraDuration, platform::Ease::OutCubic);

    platform::Transform& runner = character.transform();
    glm::vec3 start = runner.position();
    // The sideways jump happens at once, before the pull. Without a target point the pull ends
    // where it starts, but it still takes its full duration and then completes.
    start.x = 0.0f;
    runner.setPosition(start);
    const platform::Transform* target = _targetPosition.get();
    _characterMove =
        platform::Tween::move(runner, target ? target->position() : start, _targetPostMoveDuration)
            .ease(platform::Ease::Linear)
            .onComplete([onComplete = std::move(onComplete)] {
                if (onComplete) onComplete();
            });
}

// Uses the stack and target stored by moveCharacterToTargetPoint; the step count alone sets the
// height of the rise.
void ScorePlatform::moveUpwards(Character&, Head*, int stepCount, std::function<void()> onComplete) {
    if (StackSystem* stack = _stackSystem.get()) stack->destroyAllNodes();
    if (Head* own = _head.get()) own->playAnimation(HeadAnimation::Chewing);
    AudioPlayer::PlaySFX(AudioFX::Munch);
    platform::Tween::delayedCall(
        EAT_PAUSE,
        [this, stepCount, onComplete = std::move(onComplete)]() mutable {
            rise(stepCount, std::move(onComplete));
        },
        *this)
        .realtime();
}

void ScorePlatform::rise(int stepCount, std::function<void()> onComplete) {
    switchCamera(CameraType::EndGameComplete, COMPLETE_CAMERA_DURATION, platform::Ease::Linear);
    // Set before the tween starts, so blocks already at or below the target's height can pop from
    // the rise's first update.
    _checkForBlocks = true;
    // The target may be a head that is not the platform's own, and outlive it.
    auto top = [self = platform::Ref<ScorePlatform>(this), this, onComplete = std::move(onComplete)] {
        // Has to come before any member is touched, because `this` may no longer exist when the
        // tween ends.
        if (!self) return;
        if (Head* own = _head.get()) own->playAnimation(HeadAnimation::Smile);
        // Once more at the final height, whichever of the rise and this component's update came first in
        // the last frame: a block exactly at the top pops too.
        checkBlocks();
        _checkForBlocks = false;
        // Comes after the last check, so a premium block popped at the very top gets the mark.
        if (ScoreBlock* premium = _latestPremiumScoreBlock.get()) premium->playPremiumAnimation();
        if (onComplete) onComplete();
    };
    platform::Transform* target = _target.get();
    // The ending runs directly here. checkBlocks finds no target either, so no block pops and the
    // multiplier stays 1.
    if (!target) {
        top();
        return;
    }
    const glm::vec3 from = target->position();
    // From y 2, 24 steps end at 2 + 24 + 3 = 29. The duration is fixed, so more steps mean a
    // faster rise and not a longer one.
    const glm::vec3 to(from.x, from.y + static_cast<float>(stepCount) + RISE_EXTRA, from.z);
    platform::Tween::move(*target, to, RISE_DURATION)
        .ease(platform::Ease::OutSine)
        .onComplete(std::move(top));
}

void ScorePlatform::destroyLowestStackNode(int factor) {
    if (StackSystem* stack = _stackSystem.get()) stack->destroyLowestNode(factor);
}

// Outside the rise nothing pops, not even a block that lies below the resting head.
void ScorePlatform::update() {
    if (_checkForBlocks) checkBlocks();
}

// Compares heights as they are now and not the distance moved, so a rise that jumps past several
// blocks in one frame pops them all in this call. With the target at y 5, blocks at 3 and 5 pop
// and one at 5.1 waits.
void ScorePlatform::checkBlocks() {
    const platform::Transform* target = _target.get();
    if (!target) return;
    const float y = target->position().y;
    for (const platform::Ref<ScoreBlock>& entry : _blocks) {
        ScoreBlock* block = entry.get();
        if (!block || block->executed() || block->transform().position().y > y) continue;
        block->passed();
        const ScoreBlock* reached = _reachedBlock.get();
        // Compared by height because _blocks need not be sorted; at equal heights the block later
        // in the array wins.
        if (!reached || block->transform().position().y >= reached->transform().position().y)
            _reachedBlock = block;
        if (block->type() != ScoreBlockType::Premium) continue;
        // Node values are ints: beyond 2^30 no node can match, and the shift would overflow.
        if (_premiumBlockIndex + 1 < std::numeric_limits<int>::digits)
            destroyLowestStackNode(1 << (_premiumBlockIndex + 1));
        ++_premiumBlockIndex;
        // This is the last one handled, not the highest: when one call pops several premium
        // blocks, array order decides.
        _latestPremiumScoreBlock = block;
    }
}

void ScorePlatform::onDestroy() {
    platform::Tween::stop(_characterMove);
}

namespace {

// The sequence pulls the runner to the target point and raises the head.
std::optional<platform::ContentProblem> checkScorePlatform(const ScorePlatform& platform) {
    if (!platform.targetPosition())
        return platform::ContentProblem{{}, "a target transform in _targetPosition"};
    if (!platform.head()) return platform::ContentProblem{{}, "a Head in _head"};
    return std::nullopt;
}

// Every level ends at a score platform: without one the level end has nothing to run on and the level
// never gives a result.
std::optional<platform::ContentProblem> checkLevelHasPlatform(const Level& level) {
    const platform::SceneObject& root = level.sceneObject();
    // The search takes in inactive objects too, so the loop itself picks out an enabled platform
    // on an active object; one is enough.
    for (const ScorePlatform* platform : root.getComponentsInChildren<ScorePlatform>(true))
        if (platform->enabled() && activeBelow(platform->sceneObject(), root)) return std::nullopt;
    return platform::ContentProblem{{}, "a ScorePlatform on an active object below the level"};
}

}  // namespace

void addScorePlatformChecks() {
    platform::ContentCheck::add<ScorePlatform>(checkScorePlatform);
    // Registered for Level, since a missing platform has no component of its own to report on.
    platform::ContentCheck::add<Level>(checkLevelHasPlatform);
}
