// The cone's topping rules on the authored cone: cream first, each topping once, chocolate without a
// pulse; and the holder map built from the authored holders.

#include "game/stack/CornetStackItem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/shared/ItemData.h"
#include "game/stack/ChocolateComponent.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/reflection/Reflect.h"
#include "tests/game/stack/StackTestSupport.h"

namespace {

using Type = ItemComponentType;

class CornetStackItemTest : public stack_test::StackTest {
  protected:
    // Each call puts a new cone into the scene, with no topping yet, so sequences do not affect
    // each other. It is initialized with the fixture's settings before any topping is offered.
    CornetStackItem& cone() {
        auto& object = platform::Instantiator::instantiate("templates/stack/items/CornetItem.json");
        auto* item = object.getComponent<CornetStackItem>();
        item->initialize(settings);
        return *item;
    }
    // The file is picked by the numeric value of the kind, so the array must keep the order of the
    // ItemComponentType values, and a kind above 3 has no file here.
    static ItemData topping(Type type) {
        const char* files[] = {"Sprinkles.json", "Cream.json", "Chocolate.json", "Cherry.json"};
        ItemData data;
        data.componentType = type;
        data.stackItem.path = std::string("templates/stack/toppings/") + files[static_cast<int>(type)];
        data.stackItem.asset = stack_test::assets().loadTemplate(data.stackItem.path);
        return data;
    }
};

TEST_F(CornetStackItemTest, ToppingsNeedCreamFirstAndComeOnlyOnceEach) {
    // What one offer should do: taken means a new topping appears on the holder, and pulses means
    // the cone is pulsing right after the offer.
    struct Offer {
        Type type;
        bool taken, pulses;
    };
    // Each row runs on its own cone. The first offers everything but cream and gets nothing; the
    // second shows chocolate taken without a pulse; the last two repeat a topping, which is
    // refused and gives no pulse.
    const std::vector<std::vector<Offer>> sequences = {
        {{Type::Chocolate, false, false}, {Type::OnePiece, false, false}, {Type::Particle, false, false}},
        {{Type::Cream, true, true}, {Type::Chocolate, true, false}, {Type::OnePiece, true, true}},
        {{Type::Cream, true, true}, {Type::Cream, false, false}},
        {{Type::Cream, true, true}, {Type::Particle, true, true}, {Type::Particle, false, false}},
    };
    for (size_t s = 0; s < sequences.size(); ++s) {
        CornetStackItem& item = cone();
        for (const Offer& offer : sequences[s]) {
            BaseCornetComponent& holder = item.bringComponent(offer.type);
            // Remembered so that a refused repeat can be told from a replacement: the holder must
            // keep the very same topping.
            platform::Transform* before = holder.componentItem();
            item.addComponent(offer.type, topping(offer.type));
            // A refused offer still finds the holder collected if an earlier one filled it, as
            // with the second Cream.
            EXPECT_EQ(holder.collected(), offer.taken || before) << s;
            EXPECT_EQ(holder.componentItem() != before, offer.taken) << s;
            EXPECT_EQ(item.pulsing(), offer.pulses) << s << " " << static_cast<int>(offer.type);
            // Lets a pulse run out, so the next pulsing() check speaks only of the next offer.
            step(30);
        }
    }
}

TEST_F(CornetStackItemTest, ToppingSitsOnItsHolderAtUnitScale) {
    CornetStackItem& item = cone();
    item.addComponent(Type::Cream, topping(Type::Cream));
    BaseCornetComponent& holder = item.bringComponent(Type::Cream);
    platform::Transform& held = *holder.componentItem();
    // The topping keeps no offset or scale of its own, so the holder's transform alone decides
    // where and how large it shows.
    EXPECT_EQ(held.parent(), &holder.transform());
    EXPECT_EQ(held.localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(held.localScale(), glm::vec3(1.0f));
}

TEST_F(CornetStackItemTest, ChocolatePlaysItsEffectInsteadOfPulsingTheCone) {
    CornetStackItem& item = cone();
    auto* vfx =
        item.bringComponent(Type::Chocolate).sceneObject().getComponentInChildren<platform::ParticleSystem>();
    ASSERT_NE(vfx, nullptr);
    // Chocolate needs cream first, and the wait ends the cream's pulse; without it, the pulsing()
    // check below could see the cream's pulse. Cream must not start the chocolate effect either.
    item.addComponent(Type::Cream, topping(Type::Cream));
    step(30);
    EXPECT_FALSE(vfx->isPlaying());
    item.addComponent(Type::Chocolate, topping(Type::Chocolate));
    EXPECT_FALSE(item.pulsing());
    EXPECT_TRUE(vfx->isPlaying());
}

TEST_F(CornetStackItemTest, OverlappingPulsesEndAtTheRestingScale) {
    CornetStackItem& item = cone();
    const glm::vec3 rest = item.transform().localScale();
    item.addComponent(Type::Cream, topping(Type::Cream));
    // Short enough that the second pulse begins while the first still has the cone scaled. Taking
    // that scale as the resting one would leave the cone at a wrong size in the end.
    step(5);
    item.addComponent(Type::OnePiece, topping(Type::OnePiece));
    step(30);
    EXPECT_EQ(item.transform().localScale(), rest);
}

TEST_F(CornetStackItemTest, TypeWithoutAHolderIsAMissingKeyAndLeavesTheConeUnchanged) {
    // This cone has a holder for cream only, named by its child object in _components.
    auto coneTemplate =
        stack_test::parseTemplate(R"({"name": "Bare", "components": [{"type": "CornetStackItem",
        "fields": {"_hasComponent": true, "_components": ["Cream"]}}],
        "children": [{"name": "Cream", "components": [{"type": "CreamComponent", "fields": {"_type": "Cream"}}]}]})");
    auto& item = *platform::Instantiator::instantiate(*coneTemplate).getComponent<CornetStackItem>();
    item.initialize(settings);
    try {
        item.addComponent(Type::Chocolate, topping(Type::Chocolate));
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        // The message names bringComponent although addComponent was called, as the holder look-up
        // is where the offer fails.
        EXPECT_STREQ(e.what(),
                     "[CornetStackItem::bringComponent] Type:Chocolate is not found in dictionary!");
    }
    EXPECT_FALSE(item.bringComponent(Type::Cream).collected());
    EXPECT_FALSE(item.pulsing());
}

TEST_F(CornetStackItemTest, LaterHolderOfTheSameTypeTakesTheTopping) {
    // Both holders declare the type Cream, though the second is a CherryComponent: the map goes by
    // the _type field, not by the class.
    auto coneTemplate =
        stack_test::parseTemplate(R"({"name": "Twice", "components": [{"type": "CornetStackItem",
        "fields": {"_hasComponent": true, "_components": ["First", "Second"]}}],
        "children": [{"name": "First", "components": [{"type": "CreamComponent", "fields": {"_type": "Cream"}}]},
                     {"name": "Second", "components": [{"type": "CherryComponent", "fields": {"_type": "Cream"}}]}]})");
    auto& item = *platform::Instantiator::instantiate(*coneTemplate).getComponent<CornetStackItem>();
    item.initialize(settings);
    item.addComponent(Type::Cream, topping(Type::Cream));
    EXPECT_EQ(item.bringComponent(Type::Cream).sceneObject().name(), "Second");
    EXPECT_TRUE(item.bringComponent(Type::Cream).collected());
    // The first holder is reached through its object's name, since bringComponent now gives only
    // the second.
    EXPECT_FALSE(
        item.sceneObject().transform().find("First")->getComponent<BaseCornetComponent>()->collected());
}

}  // namespace
