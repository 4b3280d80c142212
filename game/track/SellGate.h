#pragma once
// SellGate: takes every node that passes through it off the row and puts a copy of it on a conveyor band
// beside the road, which carries the copies away and destroys them.
//
// Each node is served once: the first contact of a SellGateDelegate (the node) calls its
// onInteractWithSellGate(this, _sellMoney); the node answers with addNode(itself) and leaves the row.
// Band, every frame: the band renderer's texture offset is (game time * _scrollSpeed, 0); every copy
// moves along the band's local x by _stackItemSpeed units per second and is destroyed in the frame its
// local x reaches MAX_X_LIMIT (-15) or less. With the default _stackItemSpeed of 10 copies move towards
// larger x: author a negative speed (and turn the band so that its -x runs away from the road) for copies
// to leave. Each copy logs "[SellGate::addNode] '<node>' is on the band, <n> copies".

#include <vector>

#include "game/track/Gate.h"
#include "game/track/IGate.h"
#include "platform/core/Ref.h"

class StackNode;
namespace platform {
class MeshRenderer;
class Transform;
}  // namespace platform

class SellGate : public Gate, public IGate {
  public:
    const float MAX_X_LIMIT = -15.0f;

    // A copy of the node's whole object on the band: world placement kept, colliders removed, local z
    // that of the spawn point.
    void addNode(StackNode& node);
    // Nothing to prepare.
    void initialize() {}

    const std::vector<platform::Ref<StackNode>>& stackNodeBank() const { return _stackNodeBank; }

    void onTriggerEnter(platform::SceneObject* sender, TriggerEvent& eventData) override;
    using Gate::onTriggerEnter;
    void update() override;

  private:
    GELATOWER_REFLECTED(SellGate);

    float _sellMoney = 100.0f;
    float _scrollSpeed = 2.0f;      // texture offset units per second
    float _stackItemSpeed = 10.0f;  // units per second along the band's local x
    platform::Ref<platform::MeshRenderer> _bendMaterial;
    platform::Ref<platform::Transform> _stackNodeSpawnPoint;
    platform::Ref<platform::Transform> _band;
    std::vector<platform::Ref<StackNode>> _stackNodeBank;
    std::vector<platform::Ref<StackNode>> _removeList;
    std::vector<platform::Ref<platform::Component>> _delegateList;  // the nodes served
};
