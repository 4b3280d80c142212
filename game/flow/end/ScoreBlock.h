#pragma once
// ScoreBlock: one block of a score platform's column. Its visual part (_box, a transform below it) pops
// when the rising head passes the block:
//   passed()                the pulse of every block: _box's x scale grows by _additionalScale and back,
//                           each way over _duration seconds (default 0.1 s and 2.5), default ease;
//   playPremiumAnimation()  the longer mark of the last premium block passed: _box's z scale grows by
//                           _additionalScale over _duration, one way, and stays.
// Both mark the block executed, so the platform pops it only once. Both start from the box's scale as the
// block was created, so a premium mark that follows a pulse still running does not add up with it.
//
// _multiplier (default 1, at least 1) is what the block's height is worth: the multiplier of the highest
// block the head pops is the level's, and the block shows it as its label ("x5"); the content check
// reports a multiplier below 1.

#include <glm/glm.hpp>

#include "game/flow/end/ScoreBlockType.h"
#include "platform/animation/AnimationHandle.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"

namespace platform {
class Transform;
}

class ScoreBlock : public platform::Component {
  public:
    ScoreBlockType type() const { return _type; }
    bool executed() const { return _executed; }
    int multiplier() const { return _multiplier; }

    void passed();
    void playPremiumAnimation();

    void awake() override;

  private:
    GELATOWER_REFLECTED(ScoreBlock)

    ScoreBlockType _type = ScoreBlockType::Normal;
    platform::Ref<platform::Transform> _box;
    float _duration = 0.1f;         // seconds, each way
    float _additionalScale = 2.5f;  // added to one axis of the box's local scale
    int _multiplier = 1;
    bool _executed = false;

    glm::vec3 _restScale{1.0f};  // _box's local scale when the block was created
    platform::AnimationHandle _pulse;
};
