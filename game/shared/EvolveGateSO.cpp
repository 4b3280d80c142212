/*
 * Looks up evolve table entries by collectable type, through a map built in onEnable, or by
 * position in the list. Changing the list calls for another onEnable, because a type lookup
 * searches the list for the very pointer the map holds.
 */
#include "game/shared/EvolveGateSO.h"

#include <stdexcept>
#include <string>

#include "platform/core/Log.h"
#include "platform/reflection/Reflect.h"

EvolveGateSO::~EvolveGateSO() = default;

void EvolveGateSO::onEnable() {
    _cached.clear();
    for (const auto& entry : stackItemSOList)
        if (entry) _cached[entry->type] = entry;
}

// The level comes from the position, not from the type: with distinct entries of types Cornet,
// Evolve1, Evolve1, asking for Evolve1 gives the last entry and level 2.
std::pair<std::shared_ptr<StackItemSO>, EvolveLevel> EvolveGateSO::bringStackItemSO(
    CollectableType type) const {
    auto found = _cached.find(type);
    if (found == _cached.end()) {
        const std::string name = platform::enumName(type);
        throw std::out_of_range(platform::Log::fill(
            "[EvolveGateSO::bringStackItemSO] Type:{0} is not found in dictionary!", &name, 1));
    }
    // The map holds only entries of the list, so the search always ends inside it.
    size_t index = 0;
    while (stackItemSOList[index] != found->second) ++index;
    return {found->second, static_cast<EvolveLevel>(index)};
}

std::shared_ptr<StackItemSO> EvolveGateSO::bringStackItemSOByIndex(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= stackItemSOList.size()) {
        const std::string text = std::to_string(index);
        throw std::out_of_range(platform::Log::fill(
            "[EvolveGateSO::bringStackItemSOByIndex] Index:{0} is not found in dictionary!", &text, 1));
    }
    // An empty entry within the range is returned as a null pointer, without an error.
    return stackItemSOList[static_cast<size_t>(index)];
}

std::shared_ptr<StackItemSO> EvolveGateSO::bringInitialStackItemSO() const {
    return bringStackItemSOByIndex(0);
}

GELATOWER_REFLECT(EvolveGateSO, Morv::BaseDataAsset) {
    type.field("stackItemSOList", &EvolveGateSO::stackItemSOList);
}
