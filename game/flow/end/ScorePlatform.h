#pragma once
// ScorePlatform: the stage at the end of a level's road: a column of score blocks, the big head and a
// target point in front of it. The level end command drives it in two phases.
//
//   Trigger: the runner (a collider on an object with a Character, or below one) entering the trigger on
//   the platform's object sends END_OF_LEVEL, globally from the platform's object (payload: the
//   platform), the first time only. The row's nodes run ahead of the runner and reach the trigger first,
//   as much as a whole row's length before it (beyond 100 units for a long row): they send nothing, or a
//   long row would end the level far short of the platform and the runner would be dragged the rest of
//   the way in the 2-second pull.
//   moveCharacterToTargetPoint: the head given becomes the rising target and the stack the one to eat;
//   the platform's head opens its mouth; the camera blends to EndGame over _endGameCameraDuration (default
//   1.9 s, out-cubic); the runner is put on world x 0 and pulled to the target point's world position over
//   _targetPostMoveDuration (default 2 s, linear); then onComplete.
//   moveUpwards: the whole stack is destroyed at once (eaten) and the head chews; after 1 s of real time
//   the camera blends to EndGameComplete (0.5 s, linear) and the target rises by stepCount + 3 world units
//   over 4 s (out-sine), popping the blocks it passes; at the top the head smiles, the last premium block
//   passed gets its premium mark, then onComplete.
//
// Blocks: every frame of the rise, each block of _blocks (in array order) not yet executed whose world y
// is at most the target's world y is passed; a premium block is counted and becomes the latest premium
// block, and asks the stack to destroy its lowest node of value 2^(premium blocks passed before it + 1)
// (the stack is empty by then, so the request finds nothing). The check runs once more with the final
// height, so a block exactly at the top pops too.
//
// The highest block popped (by world y) is the reached block: its multiplier is the level's (1 before any
// block pops, and for a column without blocks). A rise above the column's top reaches the top block.
//
// Without a target (no head) there is no rise: the sequence completes after the pause. The runner's pull
// is the one animation on an object that outlives the platform; destroying the platform (a level load)
// stops it, without its completion.

#include <functional>
#include <vector>

#include "platform/animation/AnimationHandle.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"

namespace platform {
class Collider;
class Transform;
}  // namespace platform
class Character;
class Head;
class ScoreBlock;
class StackSystem;

class ScorePlatform : public platform::Component {
  public:
    // Seconds between the eating and the rise, on real time.
    static constexpr float EAT_PAUSE = 1.0f;
    // Seconds of the blend to EndGameComplete.
    static constexpr float COMPLETE_CAMERA_DURATION = 0.5f;
    // Seconds the rise takes.
    static constexpr float RISE_DURATION = 4.0f;
    // World units the head rises on top of the step count.
    static constexpr float RISE_EXTRA = 3.0f;

    // Where the runner is pulled to; nullptr when not authored.
    platform::Transform* targetPosition() const;

    void moveCharacterToTargetPoint(Character& character, Head* head, StackSystem* stack,
                                    std::function<void()> onComplete);
    void moveUpwards(Character& character, Head* head, int stepCount, std::function<void()> onComplete);
    // Asks the stack given to the sequence to destroy its lowest node of value `factor`.
    void destroyLowestStackNode(int factor);

    Head* head() const;
    const std::vector<platform::Ref<ScoreBlock>>& blocks() const { return _blocks; }
    bool checkForBlocks() const { return _checkForBlocks; }
    int premiumBlockIndex() const { return _premiumBlockIndex; }
    ScoreBlock* latestPremiumScoreBlock() const;
    // The highest block popped so far, or nullptr; and its multiplier, 1 without one.
    ScoreBlock* reachedBlock() const;
    int reachedMultiplier() const;
    bool isTriggeredAlready() const { return _isTriggeredAlready; }

    void update() override;
    void onTriggerEnter(platform::Collider& other) override;
    void onDestroy() override;

  private:
    GELATOWER_REFLECTED(ScorePlatform)

    void rise(int stepCount, std::function<void()> onComplete);
    void checkBlocks();

    platform::Ref<platform::Transform> _targetPosition;
    float _targetPostMoveDuration = 2.0f;  // seconds
    float _endGameCameraDuration = 1.9f;   // seconds
    std::vector<platform::Ref<ScoreBlock>> _blocks;
    platform::Ref<Head> _head;
    bool _checkForBlocks = false;
    platform::Ref<platform::Transform> _target;
    platform::Ref<StackSystem> _stackSystem;
    int _premiumBlockIndex = 0;
    platform::Ref<ScoreBlock> _latestPremiumScoreBlock;
    platform::Ref<ScoreBlock> _reachedBlock;
    bool _isTriggeredAlready = false;

    platform::AnimationHandle _characterMove;
};
