/*
 * Sells nodes and runs the band that carries their copies off. A first contact hands the node this
 * gate and _sellMoney; addNode, called back with the node, clones it onto the band and enters the
 * clone in _stackNodeBank. update then moves each banked copy and drops it once it is past the
 * limit or already gone. The original node is only read here, so leaving the row is the node's own
 * task.
 */
#include "game/track/SellGate.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <string>

#include "game/shared/SellGateDelegate.h"
#include "game/stack/StackNode.h"
#include "game/track/BringDelegate.h"
#include "platform/assets/Instantiator.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/Collider.h"
#include "platform/reflection/Reflect.h"

void SellGate::onTriggerEnter(platform::SceneObject*, TriggerEvent& eventData) {
    SellGateDelegate* node = bringDelegate<SellGateDelegate>(eventData);
    if (!node || !serveOnce(_delegateList, dynamic_cast<platform::Component&>(*node))) return;
    node->onInteractWithSellGate(*this, _sellMoney);
}

void SellGate::addNode(StackNode& node) {
    platform::Transform& band = *_band;
    const platform::Transform& original = node.transform();
    platform::SceneObject& copy = platform::Instantiator::clone(node.sceneObject(), &band);
    platform::Transform& placed = copy.transform();
    placed.setPositionAndRotation(original.position(), original.rotation());
    // Local scale is multiplied by the parent's, so the band's is divided out: world scale 1 under
    // a band of scale 2 needs 0.5.
    placed.setLocalScale(original.lossyScale() / band.lossyScale());
    // Inactive children are included. Removal is immediate because the clone carries its own
    // StackNode, which serveOnce would take for a new node if a collider touched the gate.
    for (platform::Collider* collider : copy.getComponentsInChildren<platform::Collider>(true))
        platform::Object::destroyImmediate(collider);
    glm::vec3 local = placed.localPosition();
    local.z = _stackNodeSpawnPoint->localPosition().z;
    placed.setLocalPosition(local);
    _stackNodeBank.push_back(copy.getComponent<StackNode>());
    platform::Log::info("[SellGate::addNode] '" + node.name() + "' is on the band, " +
                        std::to_string(_stackNodeBank.size()) + " copies");
}

void SellGate::update() {
    if (platform::MeshRenderer* renderer = _bendMaterial.get())
        renderer->textureOffset = glm::vec2(platform::Time::time() * _scrollSpeed, 0.0f);
    const float step = _stackItemSpeed * platform::Time::deltaTime();
    for (const auto& copy : _stackNodeBank) {
        StackNode* node = copy.get();
        // A copy destroyed elsewhere (with the level) leaves the bank as well.
        if (!node) {
            _removeList.push_back(copy);
            continue;
        }
        platform::Transform& t = node->transform();
        glm::vec3 local = t.localPosition();
        local.x += step;
        t.setLocalPosition(local);
        // With a speed of -10 and frames of 0.02 s each step is -0.2, so a copy starting at x 0
        // gets here after about 75 frames. Removal waits in _removeList because erasing now would
        // invalidate the loop's iterators.
        if (local.x <= MAX_X_LIMIT) _removeList.push_back(copy);
    }
    for (const auto& copy : _removeList) {
        std::erase(_stackNodeBank, copy);
        if (StackNode* node = copy.get()) platform::Object::destroy(&node->sceneObject());
    }
    _removeList.clear();
}

GELATOWER_REFLECT(SellGate, Gate) {
    type.field("_sellMoney", &SellGate::_sellMoney, platform::Access::Private)
        .field("_scrollSpeed", &SellGate::_scrollSpeed, platform::Access::Private)
        .field("_stackItemSpeed", &SellGate::_stackItemSpeed, platform::Access::Private)
        .field("_bendMaterial", &SellGate::_bendMaterial, platform::Access::Private)
        .field("_stackNodeSpawnPoint", &SellGate::_stackNodeSpawnPoint, platform::Access::Private)
        .field("_band", &SellGate::_band, platform::Access::Private)
        .field("_stackNodeBank", &SellGate::_stackNodeBank, platform::Access::Private);
}
