/*
 * Decides whether the cone takes a topping and, if so, puts a fresh copy on the matching holder.
 * Enabling the item builds the map from type to holder that both the check and the placing look
 * up, so it must come first. The holders' own collected flags are the only record of what the cone
 * already has.
 */
#include "game/stack/CornetStackItem.h"

#include <stdexcept>
#include <string>

#include "game/shared/ItemData.h"
#include "platform/assets/Instantiator.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/reflection/Reflect.h"

void CornetStackItem::onEnable() {
    _cached.clear();
    for (const auto& holder : _components)
        if (BaseCornetComponent* h = holder.get()) _cached[h->type()] = holder;
}

BaseCornetComponent& CornetStackItem::bringComponent(ItemComponentType type) const {
    auto found = _cached.find(type);
    // A holder that is mapped but no longer exists counts as missing and throws as well.
    BaseCornetComponent* holder = found == _cached.end() ? nullptr : found->second.get();
    if (!holder) {
        const std::string name = platform::enumName(type);
        throw std::out_of_range(platform::Log::fill(
            "[CornetStackItem::bringComponent] Type:{0} is not found in dictionary!", &name, 1));
    }
    return *holder;
}

bool CornetStackItem::isAvailable(ItemComponentType type) const {
    const BaseCornetComponent& holder = bringComponent(type);
    // Looked up for each type, so a cone without a cream holder throws whatever is asked for. On
    // an empty cone Particle gives false; once cream is on it gives true, and after one Particle
    // false again.
    const BaseCornetComponent& cream = bringComponent(ItemComponentType::Cream);
    if (type == ItemComponentType::Cream) return !holder.collected();
    return cream.collected() && !holder.collected();
}

void CornetStackItem::addComponent(ItemComponentType componentType, const ItemData& itemData) {
    // Checked before the copy is made, so a refused topping leaves no stray object in the scene.
    if (!isAvailable(componentType)) return;
    platform::SceneObject& topping = platform::Instantiator::instantiate(itemData.stackItem);
    bringComponent(componentType).addComponentItem(topping.transform());
    const platform::SceneObject* node = sceneObject().parentObject();
    platform::Log::info("[CornetStackItem::addComponent] " + platform::enumName(componentType) + " on '" +
                        (node ? node->name() : sceneObject().name()) + "'");
    if (componentType != ItemComponentType::Chocolate) {
        const StackSystemSO& settings = stackSystemSO();
        playMachinePassAnimation(settings.machinePassScaleValue, settings.machinePassAnimationDuration, {});
    }
}

GELATOWER_REFLECT(CornetStackItem, StackItem) {
    type.field("_cornet", &CornetStackItem::_cornet, platform::Access::Private)
        .field("_componentParent", &CornetStackItem::_componentParent, platform::Access::Private)
        .field("_components", &CornetStackItem::_components, platform::Access::Private);
}
