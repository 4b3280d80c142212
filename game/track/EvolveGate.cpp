/*
 * Dresses the gate with display models from an evolve table, then passes that same table to each
 * new node that touches it. initialize has to run before the first contact, because the contact
 * handler forwards the stored table as it stands. The gate does not change a node itself: what
 * evolving means is left to the node's own handler.
 */
#include "game/track/EvolveGate.h"

#include <stdexcept>
#include <string>

#include "game/shared/EvolveGateDelegate.h"
#include "game/shared/EvolveGateSO.h"
#include "game/track/BringDelegate.h"
#include "platform/assets/Instantiator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/reflection/Reflect.h"

void EvolveGate::initialize(std::shared_ptr<EvolveGateSO> evolveGateSO) {
    if (!evolveGateSO)
        throw std::logic_error("[EvolveGate::initialize] '" + sceneObject().name() +
                               "' was given no evolve table");
    _evolveGateSO = std::move(evolveGateSO);
    for (size_t i = 0; i < _mockItemParents.size(); ++i) {
        const int index = static_cast<int>(i);
        std::shared_ptr<StackItemSO> entry = _evolveGateSO->bringStackItemSOByIndex(index);
        if (!entry)
            throw std::logic_error("[EvolveGate::initialize] Entry " + std::to_string(index) +
                                   " of the evolve table is empty");
        platform::Instantiator::instantiate(entry->gateMockTemplate, &*_mockItemParents[i]);
    }
}

void EvolveGate::onTriggerEnter(platform::SceneObject*, TriggerEvent& eventData) {
    EvolveGateDelegate* node = bringDelegate<EvolveGateDelegate>(eventData);
    // The null test comes first because the cast dereferences node. serveOnce records the node as
    // it answers, so a second contact of the same node stops here.
    if (!node || !serveOnce(_delegateList, dynamic_cast<platform::Component&>(*node))) return;
    for (const auto& item : _disableList)
        if (platform::Transform* t = item.get()) t->sceneObject().setActive(false);
    node->onInteractWithEvolveGate(_evolveGateSO);
}

GELATOWER_REFLECT(EvolveGate, Gate) {
    type.field("_mockItemParents", &EvolveGate::_mockItemParents, platform::Access::Private)
        .field("_disableList", &EvolveGate::_disableList, platform::Access::Private);
}
