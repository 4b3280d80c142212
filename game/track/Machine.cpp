/*
 * Connects a machine to the level's item table and offers its entry to the nodes that touch it.
 * initialize stores the entry for _type, and onEnable and onDisable tie the contact handlers to
 * the time the component is enabled. A contact before initialize would offer an empty entry.
 */
#include "game/track/Machine.h"

#include <stdexcept>

#include "framework/core/MorvExtensions.h"
#include "game/shared/LevelDataSO.h"
#include "game/shared/MachineDelegate.h"
#include "game/track/BringDelegate.h"
#include "platform/core/SceneObject.h"
#include "platform/reflection/Reflect.h"

void Machine::initialize(std::shared_ptr<LevelDataSO> levelDataSO) {
    if (!levelDataSO)
        throw std::logic_error("[Machine::initialize] '" + sceneObject().name() +
                               "' was given no item table");
    _levelDataSO = std::move(levelDataSO);
    // The lookup throws for a kind without an entry; by then the table is already stored, while
    // _itemData keeps its earlier value.
    _itemData = _levelDataSO->bringItemData(_type);
}

void Machine::onEnable() {
    Morv::MorvExtensions::addListener(this, Events::ON_TRIGGER_ENTER, &Machine::onTriggerEnter);
    Morv::MorvExtensions::addListener(this, Events::ON_TRIGGER_EXIT, &Machine::onTriggerExit);
}

void Machine::onDisable() {
    Morv::MorvExtensions::removeListener(this, Events::ON_TRIGGER_ENTER, &Machine::onTriggerEnter);
    Morv::MorvExtensions::removeListener(this, Events::ON_TRIGGER_EXIT, &Machine::onTriggerExit);
}

void Machine::onTriggerEnter(platform::SceneObject*, TriggerEvent& eventData) {
    if (MachineDelegate* node = bringDelegate<MachineDelegate>(eventData))
        node->onInteractWithNode(_type, _itemData);
}

void Machine::onTriggerExit(platform::SceneObject*, TriggerEvent&) {}

GELATOWER_REFLECT(Machine, platform::Component) {
    type.field("_type", &Machine::_type, platform::Access::Private);
}
