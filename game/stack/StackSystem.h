#pragma once
// StackSystem: the row of stack nodes that the runner pushes along the road.
//
// Its scene object's transform is the stack root: node 0 stands at the root, each further node
// NODE_Z_OFFSET world units further along +z. The nodes are not children of the root: they hang under a
// root object of their own, "_STACK_PARENT" (made when the component is created, destroyed with it), and
// are placed in world space every frame by the follow pass (update):
//   node i eases its x and y towards node i-1 (node 0 towards the root) by the factor
//   clamp(smoothTime, 0, 1), once per frame whatever the frame time; its z is root z + NODE_Z_OFFSET * i.
// So sideways movement of the root ripples down the row while the spacing along z stays rigid.
//
// Nodes that a cut throws forward leave the row and are listed as thrown until they are touched again and
// rejoin at the end of the row (onAddNode). After every removal the row is reordered so that values never
// increase towards the front, one information line "Reorder:: 'A' with 'B'" per swap.

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "game/stack/StackDelegate.h"
#include "game/stack/StackSystemSO.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/reflection/Reflected.h"

class EvolveGateSO;
class ICollectable;
class StackNode;

class StackSystem : public platform::Component, public StackDelegate {
  public:
    // World units between two neighbouring slots along z.
    const float NODE_Z_OFFSET = 1.8f;

    // Prepares the stack for a level: stores the evolve table, destroys the nodes of the row (thrown nodes
    // stay where they lie) and stores the callback, which, when present, receives the stack value after
    // every change of the row and once now.
    void initialize(std::shared_ptr<EvolveGateSO> evolveGateSO,
                    std::function<void(float)> onStackValueChange = {});
    // A new node for a collected collectable, appended to the row with the pick-up pulse. When the evolve
    // table has no entry for the collectable's type the table's std::out_of_range propagates and the row
    // is unchanged.
    void addStackNode(const ICollectable& collectable);
    // A thrown node back at the end of the row, with the pick-up pulse.
    void addStackNode(IStackNode& node);
    // Takes the node out of the row, reorders the rest and destroys the node.
    void removeStackNode(IStackNode& node);
    // Destroys the first node from the root whose value is `value`; nothing when none has it.
    void destroyLowestNode(int value);
    // Destroys every node, in the row and thrown. No stack value notification.
    void destroyAllNodes();

    // Nodes in the row.
    int nodeCount() const;
    // The node furthest from the root, or nullptr for an empty row.
    IStackNode* bringLastItem() const;
    // Position of the last node relative to "_STACK_PARENT"; zero for an empty row.
    glm::vec3 bringLastItemLocalPos() const;
    // World position of the last node; the root's world position for an empty row.
    glm::vec3 bringLastItemPos() const;
    // bringLastItemLocalPos().z + NODE_Z_OFFSET.
    float bringNextTargetZ() const;
    // The free slot in front of the row: the last node's position plus its forward direction times
    // NODE_Z_OFFSET; the root's world position for an empty row.
    glm::vec3 bulletPosition() const;
    // The row, nearest the root first (a new list).
    std::vector<platform::Ref<StackNode>> bringStackNodes() const;
    // Nodes thrown off the row that have not rejoined it.
    const std::vector<platform::Ref<StackNode>>& thrownNodes() const { return _thrownNodes; }
    // The sum of the row's node values, at least 1.
    float calculateStackValue() const;
    // The stack settings asset (null until authored).
    const std::shared_ptr<StackSystemSO>& stackSystemSO() const { return _stackSystemSO; }
    // The transform every node hangs under.
    platform::Transform& stackParent() const { return *_STACK_PARENT; }

    // StackDelegate.
    void onRequestDestroy(IStackNode& node) override;
    void onGateEnter(IStackNode& node) override;
    void onAddNode(IStackNode& node) override;

    void awake() override;
    void update() override;
    void onDestroy() override;

  private:
    GELATOWER_REFLECTED(StackSystem);

    void destroyNode(StackNode& node);
    void reorderDescending();
    void notifyStackValue();
    StackNode* lastNode() const;
    static StackNode& asStackNode(IStackNode& node);

    std::shared_ptr<StackSystemSO> _stackSystemSO;
    std::function<void(float)> _onStackValueChange;
    platform::Ref<platform::Transform> _cachedTransform;
    std::shared_ptr<EvolveGateSO> _evolveGateSO;
    std::vector<platform::Ref<StackNode>> _nodes;
    std::vector<platform::Ref<StackNode>> _thrownNodes;
    platform::Ref<platform::Transform> _STACK_PARENT;
};
