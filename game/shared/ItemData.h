#pragma once
// ItemData: one entry of a level's item table (LevelDataSO): what a machine of one kind shows and what it
// hands to the cones that pass it.
//
//   {"componentType": "Cream", "item": null, "stackItem": "templates/stack/toppings/Cream.json",
//    "color": [1, 1, 1, 1]}

#include <glm/glm.hpp>

#include "game/shared/ItemComponentType.h"
#include "platform/assets/TemplateRef.h"
#include "platform/reflection/Reflected.h"

struct ItemData {
    // The kind this entry describes; its key in the table.
    ItemComponentType componentType = ItemComponentType::None;
    // The machine's own effect object (used by the particle machine).
    platform::TemplateRef item;
    // The topping object a cone receives.
    platform::TemplateRef stackItem;
    // Authored; no behaviour reads it.
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};

    static void reflect(platform::StructBuilder<ItemData>& s);
};
