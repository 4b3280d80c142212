// A holder's grow-in: from zero to a uniform scale of its authored x, or no grow-in at all.

#include "game/stack/BaseCornetComponent.h"

#include <gtest/gtest.h>

#include <string>

#include "game/stack/ChocolateComponent.h"
#include "platform/graphics/ParticleSystem.h"
#include "tests/game/stack/StackTestSupport.h"

namespace {

class BaseCornetComponentTest : public stack_test::StackTest {
  protected:
    // Builds a holder of the given class from a template with the given authored scale. Every
    // holder has a VFX child, but only ChocolateComponent gets the field that points to it, so the
    // tests can also see that the other classes leave the effect alone.
    BaseCornetComponent& holder(const std::string& type, float duration, const char* scale) {
        auto parsed = stack_test::parseTemplate(
            R"({"name": "Holder", "transform": {"scale": )" + std::string(scale) +
            R"(}, "components": [{"type": ")" + type + R"(", "fields": {"_type": "Chocolate",
            "_animationDuration": )" +
            std::to_string(duration) + (type == "ChocolateComponent" ? R"(, "_chocolateVFX": "VFX")" : "") +
            R"(}}], "children": [{"name": "VFX", "components": [{"type": "ParticleSystem"}]}]})");
        templates.push_back(parsed);
        return *platform::Instantiator::instantiate(*parsed).getComponent<BaseCornetComponent>();
    }
    static platform::ParticleSystem& vfxOf(BaseCornetComponent& h) {
        return *h.sceneObject().getComponentInChildren<platform::ParticleSystem>();
    }
    std::vector<std::shared_ptr<const platform::Template>> templates;
};

TEST_F(BaseCornetComponentTest, EveryHolderClassGrowsInToAUniformScaleOfItsX) {
    for (const char* type :
         {"CreamComponent", "CherryComponent", "ParticleComponent", "ChocolateComponent"}) {
        // The three authored values differ, so the result shows which one was used. y is checked
        // halfway: 0.4 is half of the authored x, while half of the authored y would be 0.8.
        BaseCornetComponent& h = holder(type, 0.5f, "[0.8, 1.6, 0.4]");
        h.addComponentItem(platform::SceneObject::create("Topping").transform());
        EXPECT_EQ(h.transform().localScale(), glm::vec3(0.0f)) << type;
        step(13);  // 0.26 s: about halfway
        EXPECT_NEAR(h.transform().localScale().y, 0.4f, 0.02f) << type;
        // 33 steps of 0.02 s are 0.66 s, past the duration of 0.5 s, so the scale must be exact.
        step(20);
        EXPECT_EQ(h.transform().localScale(), glm::vec3(0.8f)) << type;
        EXPECT_EQ(vfxOf(h).isPlaying(), std::string(type) == "ChocolateComponent") << type;
    }
}

TEST_F(BaseCornetComponentTest, NoGrowInShowsTheToppingAtOnceAndPlaysNoChocolate) {
    BaseCornetComponent& h = holder("ChocolateComponent", 0.0f, "[0.8, 1.6, 0.4]");
    h.addComponentItem(platform::SceneObject::create("Topping").transform());
    // Without a grow-in the uneven authored scale stays as it is; only the animation makes it
    // uniform.
    EXPECT_EQ(h.transform().localScale(), glm::vec3(0.8f, 1.6f, 0.4f));
    EXPECT_FALSE(vfxOf(h).isPlaying());
    EXPECT_TRUE(h.collected());
}

TEST_F(BaseCornetComponentTest, NewToppingReplacesTheHeldOne) {
    BaseCornetComponent& h = holder("CreamComponent", 0.0f, "[1, 1, 1]");
    auto& first = platform::SceneObject::create("First");
    platform::Ref<platform::SceneObject> old(&first);
    h.addComponentItem(first.transform());
    h.addComponentItem(platform::SceneObject::create("Second").transform());
    // The old topping's destruction is checked after a step, whereas destroyItem below has to
    // clear the holder's state at once.
    step();
    EXPECT_FALSE(old);
    EXPECT_EQ(h.componentItem()->sceneObject().name(), "Second");
    h.destroyItem();
    EXPECT_FALSE(h.collected());
    EXPECT_EQ(h.componentItem(), nullptr);
}

}  // namespace
