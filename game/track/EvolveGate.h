#pragma once
// EvolveGate: the gate that raises every cone passing through it by one evolve level, and shows the
// desserts of the level's evolve table as small display models.
//
// initialize(table), called by the level: for each mount i of _mockItemParents, in order, the
// gateMockTemplate of table entry i is instantiated under mount i with its authored local placement. A
// table shorter than the mount list throws the table's std::out_of_range
// "[EvolveGateSO::bringStackItemSOByIndex] Index:{i} is not found in dictionary!" at the first missing
// entry, the mounts before it filled; an entry that is empty, or no table, throws std::logic_error.
// Contact: the first contact of each EvolveGateDelegate (the node, nearest up the touching collider's
// chain) deactivates every object of _disableList and calls onInteractWithEvolveGate(table); later
// contacts of the same node, and contacts without a delegate (the runner, the road), change nothing.

#include <memory>
#include <vector>

#include "game/track/Gate.h"
#include "game/track/IGate.h"
#include "platform/core/Ref.h"

class EvolveGateSO;
namespace platform {
class Transform;
}

class EvolveGate : public Gate, public IGate {
  public:
    void initialize(std::shared_ptr<EvolveGateSO> evolveGateSO);

    const std::vector<platform::Ref<platform::Transform>>& mockItemParents() const {
        return _mockItemParents;
    }

    void onTriggerEnter(platform::SceneObject* sender, TriggerEvent& eventData) override;
    using Gate::onTriggerEnter;

  private:
    GELATOWER_REFLECTED(EvolveGate);

    std::vector<platform::Ref<platform::Transform>> _mockItemParents;
    std::vector<platform::Ref<platform::Transform>> _disableList;
    std::shared_ptr<EvolveGateSO> _evolveGateSO;
    std::vector<platform::Ref<platform::Component>> _delegateList;  // the nodes served
};
