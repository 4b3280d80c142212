// StackSystem
//   Creation and level set-up
//   Adding nodes
//   Removing nodes: destroyNode, the cut, reorderDescending
//   Queries
//   Following (update)

#include "game/stack/StackSystem.h"

#include <algorithm>
#include <stdexcept>

#include "game/shared/EvolveGateSO.h"
#include "game/shared/ICollectable.h"
#include "game/stack/StackNode.h"
#include "platform/animation/Tween.h"
#include "platform/assets/Instantiator.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflection/Reflect.h"

namespace {

// The follow pass places nodes through their transforms, so a velocity left on the body would work
// against it. Only the first Rigidbody found on the node or below it is stopped, and a node with
// none is left as it is.
void stopRigidbody(StackNode& node) {
    if (auto* body = node.sceneObject().getComponentInChildren<platform::Rigidbody>())
        body->velocity = glm::vec3(0.0f);
}

}  // namespace

// --- Creation and level set-up -------------------------------------------------------------------------

void StackSystem::awake() {
    _cachedTransform = &transform();
    // Created with no parent, so that the nodes do not inherit the root's movement. If they did,
    // the sideways lag that the follow pass builds up along the row would be lost.
    platform::SceneObject& parent =
        platform::SceneObject::create("_STACK_PARENT", nullptr, &sceneObject().scene());
    _STACK_PARENT = &parent.transform();
}

void StackSystem::onDestroy() {
    if (platform::Transform* parent = _STACK_PARENT.get()) platform::Object::destroy(&parent->sceneObject());
}

void StackSystem::initialize(std::shared_ptr<EvolveGateSO> evolveGateSO,
                             std::function<void(float)> onStackValueChange) {
    _evolveGateSO = std::move(evolveGateSO);
    for (const auto& node : _nodes)
        if (StackNode* n = node.get()) platform::Object::destroy(&n->sceneObject());
    _nodes.clear();
    _onStackValueChange = std::move(onStackValueChange);
    // The row has just been emptied, so the new callback's first value is 1, the floor in
    // calculateStackValue, and not 0.
    notifyStackValue();
}

// --- Adding nodes --------------------------------------------------------------------------------------

void StackSystem::addStackNode(const ICollectable& collectable) {
    if (!_stackSystemSO) throw std::logic_error("[StackSystem::addStackNode] _stackSystemSO is not set");
    platform::SceneObject& object =
        platform::Instantiator::instantiate(_stackSystemSO->stackNode, &*_STACK_PARENT);
    StackNode* node = object.getComponent<StackNode>();
    try {
        if (!node)
            throw std::logic_error("[StackSystem::addStackNode] The node template " +
                                   _stackSystemSO->stackNode.path + " has no StackNode on its root");
        node->initialize(*this, _stackSystemSO, _evolveGateSO, collectable.type());
    } catch (...) {
        // A node without an item must not stay behind under the stack parent.
        platform::Object::destroyImmediate(&object);
        throw;
    }
    const glm::vec3 root = _cachedTransform->position();
    StackNode* last = lastNode();
    // The last node's local z is used as a world z, which agrees as long as _STACK_PARENT keeps an
    // identity transform. With the last node at z 3.6 the new one starts at 5.4; x and y start at
    // the root's and are eased into line by update.
    const float z = last ? last->localPosition().z + NODE_Z_OFFSET : root.z;
    node->setPosition(glm::vec3(root.x, root.y, z));
    stopRigidbody(*node);
    _nodes.emplace_back(node);
    node->nodePickedAnimation();
    notifyStackValue();
}

// No position is set here: the next update puts the node straight onto its slot's z and eases its
// x and y from wherever it was lying.
void StackSystem::addStackNode(IStackNode& node) {
    StackNode& stackNode = asStackNode(node);
    stopRigidbody(stackNode);
    platform::Ref<StackNode> ref(&stackNode);
    _nodes.push_back(ref);
    std::erase(_thrownNodes, ref);
    stackNode.nodePickedAnimation();
    notifyStackValue();
}

void StackSystem::onAddNode(IStackNode& node) {
    addStackNode(node);
}

// --- Removing nodes ------------------------------------------------------------------------------------

void StackSystem::removeStackNode(IStackNode& node) {
    destroyNode(asStackNode(node));
}

// The node may be in the row or among the thrown ones, so both lists are searched. It leaves them
// before the reorder and the notification, so neither counts it.
void StackSystem::destroyNode(StackNode& node) {
    const platform::Ref<StackNode> ref(&node);
    std::erase(_nodes, ref);
    std::erase(_thrownNodes, ref);
    reorderDescending();
    node.destroy();
    notifyStackValue();
}

// Cutting B in a row A, B, C, D throws C and D forward, then destroys B and leaves A. A node that
// is not in the row throws nothing and is only destroyed.
void StackSystem::onRequestDestroy(IStackNode& node) {
    StackNode& cut = asStackNode(node);
    platform::Tween::stopAll(cut.sceneObject());
    auto found = std::find(_nodes.begin(), _nodes.end(), platform::Ref<StackNode>(&cut));
    if (found != _nodes.end()) {
        for (auto ahead = found + 1; ahead != _nodes.end(); ++ahead) {
            StackNode* thrown = ahead->get();
            if (!thrown) continue;
            _thrownNodes.push_back(*ahead);
            thrown->throwForward();
        }
        // Erased after the loop, because erasing inside it would invalidate `ahead`. `found`
        // itself lies before the erased range and stays valid.
        _nodes.erase(found + 1, _nodes.end());
    }
    destroyNode(cut);
}

void StackSystem::onGateEnter(IStackNode& node) {
    platform::Log::info("[StackSystem::onGateEnter] " + node.name());
}

// An exchange sort: values 1, 3, 2 become 3, 1, 2 and then 3, 2, 1, with two log lines. Equal
// values are not exchanged with each other, and entries whose node is gone are passed over.
// Writing the bound as i + 1 < size() avoids the unsigned wrap that size() - 1 would give for an
// empty row.
void StackSystem::reorderDescending() {
    for (size_t i = 0; i + 1 < _nodes.size(); ++i) {
        for (size_t j = i + 1; j < _nodes.size(); ++j) {
            StackNode* a = _nodes[i].get();
            StackNode* b = _nodes[j].get();
            if (!a || !b || a->value() >= b->value()) continue;
            // Positions are exchanged together with the list entries, so each slot keeps its place
            // and a moved node stands there at once.
            const glm::vec3 aPosition = a->localPosition();
            a->setLocalPosition(b->localPosition());
            b->setLocalPosition(aPosition);
            std::swap(_nodes[i], _nodes[j]);
            platform::Log::info("Reorder:: '" + a->name() + "' with '" + b->name() + "'");
        }
    }
}

void StackSystem::destroyLowestNode(int value) {
    for (const auto& entry : _nodes) {
        StackNode* node = entry.get();
        if (!node || node->value() != value) continue;
        platform::Tween::stopAll(node->sceneObject());
        destroyNode(*node);
        // The loop must end here, since destroyNode erases from _nodes and reorders it, which
        // invalidates the iteration and `entry`.
        return;
    }
}

void StackSystem::destroyAllNodes() {
    for (const auto* list : {&_nodes, &_thrownNodes})
        for (const auto& entry : *list)
            if (StackNode* node = entry.get()) platform::Object::destroy(&node->sceneObject());
    _nodes.clear();
    _thrownNodes.clear();
}

// --- Queries -------------------------------------------------------------------------------------------

int StackSystem::nodeCount() const {
    // Counts entries, so a node destroyed from outside is included until the next update drops its
    // handle.
    return static_cast<int>(_nodes.size());
}

// Searches from the back past handles whose node is gone, so a destroyed front node does not make
// the row look empty.
StackNode* StackSystem::lastNode() const {
    for (auto it = _nodes.rbegin(); it != _nodes.rend(); ++it)
        if (StackNode* node = it->get()) return node;
    return nullptr;
}

IStackNode* StackSystem::bringLastItem() const {
    return lastNode();
}

glm::vec3 StackSystem::bringLastItemLocalPos() const {
    StackNode* last = lastNode();
    return last ? last->localPosition() : glm::vec3(0.0f);
}

glm::vec3 StackSystem::bringLastItemPos() const {
    StackNode* last = lastNode();
    return last ? last->position() : _cachedTransform->position();
}

float StackSystem::bringNextTargetZ() const {
    // A last node at local z 3.6 gives 5.4. An empty row gives 1.8, wherever the root is.
    return bringLastItemLocalPos().z + NODE_Z_OFFSET;
}

glm::vec3 StackSystem::bulletPosition() const {
    StackNode* last = lastNode();
    if (!last) return _cachedTransform->position();
    return last->position() + last->transform().forward() * NODE_Z_OFFSET;
}

std::vector<platform::Ref<StackNode>> StackSystem::bringStackNodes() const {
    return _nodes;
}

float StackSystem::calculateStackValue() const {
    int sum = 0;
    for (const auto& entry : _nodes)
        if (StackNode* node = entry.get()) sum += node->value();
    // Values 2 and 3 give 5, while an empty row or one whose values add up to 0 gives 1.
    return std::max(1.0f, static_cast<float>(sum));
}

void StackSystem::notifyStackValue() {
    if (_onStackValueChange) _onStackValueChange(calculateStackValue());
}

StackNode& StackSystem::asStackNode(IStackNode& node) {
    auto* stackNode = dynamic_cast<StackNode*>(&node);
    if (!stackNode) throw std::logic_error("[StackSystem] Every node of the stack is a StackNode");
    return *stackNode;
}

// --- Following -----------------------------------------------------------------------------------------

void StackSystem::update() {
    // Returning here also means that the settings asset is not read while the row is empty.
    if (_nodes.empty()) return;
    const glm::vec3 root = _cachedTransform->position();
    // A factor above 1 would carry nodes past their target, and a negative one would push them
    // away from it.
    const float t = std::clamp(_stackSystemSO->smoothTime, 0.0f, 1.0f);
    // Every node hangs under the stack parent: its matrices, taken once, turn local positions into world
    // ones and back without a matrix inverse per node.
    const platform::Transform* parent = _STACK_PARENT.get();
    const glm::mat4 toWorld = parent->localToWorldMatrix();
    const glm::mat4 toParent = glm::inverse(toWorld);
    glm::vec3 target = root;
    int slot = 0;
    bool gone = false;
    for (const auto& entry : _nodes) {
        StackNode* node = entry.get();
        if (!node) {
            // A dead entry advances neither slot nor target, so the nodes after it take up its
            // place in this same pass. It is erased only after the loop, because erasing here
            // would invalidate the iteration.
            gone = true;
            continue;
        }
        platform::Transform& placed = node->transform();
        // The two matrices hold only for direct children of the stack parent; a node hanging
        // elsewhere goes through its world position instead.
        const bool underParent = placed.parent() == parent;
        const glm::vec3 p =
            underParent ? glm::vec3(toWorld * glm::vec4(placed.localPosition(), 1.0f)) : placed.position();
        const glm::vec3 next(p.x + (target.x - p.x) * t, p.y + (target.y - p.y) * t,
                             root.z + NODE_Z_OFFSET * static_cast<float>(slot));
        if (underParent)
            placed.setLocalPosition(glm::vec3(toParent * glm::vec4(next, 1.0f)));
        else
            placed.setPosition(next);
        // The next node follows this frame's new position. With a factor of 0.1, the root at x 2
        // and three nodes at x 0, they move to 0.2, 0.02 and 0.002.
        target = next;
        ++slot;
    }
    // A node destroyed from outside leaves the row; the ones ahead close up on the next pass.
    if (gone) std::erase_if(_nodes, [](const platform::Ref<StackNode>& entry) { return !entry; });
}

// The settings asset is the one field registered here; the evolve table and the callback arrive
// through initialize.
GELATOWER_REFLECT(StackSystem, platform::Component) {
    type.field("_stackSystemSO", &StackSystem::_stackSystemSO, platform::Access::Private);
}
