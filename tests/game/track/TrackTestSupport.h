#pragma once
// The stack's test world (StackTestSupport.h) with track objects from the game's own templates, an item
// table made in code from the game's toppings, and a row driven through them along +z. Nodes follow the
// stack root sideways at once (smoothTime 1), so a row stays on the line of its root.

#include <memory>
#include <string>
#include <vector>

#include "game/shared/LevelDataSO.h"
#include "game/stack/GelatowerNode.h"
#include "tests/game/stack/StackTestSupport.h"

namespace track_test {

class TrackTest : public stack_test::StackTest {
  protected:
    TrackTest() { settings->smoothTime = 1.0f; }

    // An instance of templates/track/<name>.json with its root at `at`.
    platform::SceneObject& place(const std::string& name, glm::vec3 at) {
        platform::SceneObject& object =
            platform::Instantiator::instantiate("templates/track/" + name + ".json");
        object.transform().setPosition(at);
        return object;
    }
    template <typename T>
    T& placed(const std::string& name, glm::vec3 at) {
        return *place(name, at).getComponentInChildren<T>();
    }

    // Cream, chocolate, cherry (OnePiece) and sprinkles (Particle, with the spray as its machine effect).
    static std::shared_ptr<LevelDataSO> itemTable() {
        auto table = std::make_shared<LevelDataSO>();
        auto entry = [](ItemComponentType type, const char* topping, const char* item = nullptr) {
            ItemData data;
            data.componentType = type;
            const std::string path = std::string("templates/stack/toppings/") + topping;
            data.stackItem = platform::TemplateRef{path, stack_test::assets().loadTemplate(path)};
            if (item) data.item = platform::TemplateRef{item, stack_test::assets().loadTemplate(item)};
            return data;
        };
        table->itemDataList = {entry(ItemComponentType::Cream, "Cream.json"),
                               entry(ItemComponentType::Chocolate, "Chocolate.json"),
                               entry(ItemComponentType::OnePiece, "Cherry.json"),
                               entry(ItemComponentType::Particle, "Sprinkles.json",
                                     "templates/track/effects/SprinkleSpray.json")};
        table->buildCache();
        return table;
    }

    // Moves the stack root along +z from `fromZ` to `toZ` in steps of `stepZ` units, one frame each.
    void drive(float fromZ, float toZ, float stepZ = 0.2f) {
        for (float z = fromZ; z <= toZ; z += stepZ) {
            stackRoot().setPosition({stackRoot().position().x, 0.0f, z});
            step();
        }
    }
    GelatowerNode& gelatower(StackNode* node) { return dynamic_cast<GelatowerNode&>(*node); }
    int medium() const { return haptics->count(Morv::HapticFeedbackType::FeedbackMedium); }
};

}  // namespace track_test
