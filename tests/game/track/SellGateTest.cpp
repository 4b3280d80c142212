// The sell gate's band and its once-per-node service.

#include "game/track/SellGate.h"

#include <gtest/gtest.h>

#include "game/track/SellGateDelegate.h"
#include "platform/core/Time.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/game/stack/StackTestSupport.h"

namespace {

class Seller : public platform::Component, public SellGateDelegate {
  public:
    int served = 0;
    void onInteractWithSellGate(SellGate&, float earnedMoney) override {
        ++served;
        money = earnedMoney;
    }
    float money = 0.0f;
};

class SellGateTest : public stack_test::StackTest {
  protected:
    SellGate& gate(float speed) {
        parsed = stack_test::parseTemplate(
            R"({"name": "SellGate", "components": [{"type": "SellGate", "fields": {"_band": "Band",
              "_stackNodeSpawnPoint": "Band/Spawn", "_bendMaterial": "Band", "_scrollSpeed": 2, "_stackItemSpeed": )" +
            std::to_string(speed) + R"(}}, {"type": "BoxCollider", "fields": {"isTrigger": true}},
              {"type": "CollisionListener"}],
              "children": [{"name": "Band", "components": [{"type": "MeshRenderer"}],
                            "children": [{"name": "Spawn", "transform": {"position": [0, 0, 1]}}]}]})");
        return *platform::Instantiator::instantiate(*parsed).getComponent<SellGate>();
    }
    std::shared_ptr<const platform::Template> parsed;
};

TEST_F(SellGateTest, CopyLeavesTheBandInTheFrameItsXReachesTheLimit) {
    SellGate& sell = gate(-10.0f);
    stackRoot().setPosition({0.0f, 0.0f, 40.0f});
    auto nodes = addRow(1);
    sell.addNode(*nodes[0]);
    platform::Ref<StackNode> copy = sell.stackNodeBank()[0];
    copy->transform().setLocalPosition({0.0f, 0.0f, 1.0f});

    int frames = 0;
    while (copy && frames < 200) {
        step();
        ++frames;
    }
    // -15 at 10 units per second is 75 frames of 0.02 s; summed steps may land a hair above -15.
    EXPECT_NEAR(frames, 75, 1);
    EXPECT_TRUE(sell.stackNodeBank().empty());
    auto* band = sell.transform().find("Band")->sceneObject().getComponent<platform::MeshRenderer>();
    EXPECT_NEAR(band->textureOffset.x, platform::Time::time() * 2.0f, 1e-4f);
}

TEST_F(SellGateTest, EachNodeIsServedOnce) {
    gate(0.0f);
    auto& node = platform::SceneObject::create("Node");
    Seller& seller = node.addComponent<Seller>();
    node.addComponent<platform::Rigidbody>();
    auto& item = platform::SceneObject::create("Item", &node.transform());
    item.addComponent<platform::BoxCollider>();
    step();
    node.transform().setPosition({0.0f, 10.0f, 0.0f});
    step();
    node.transform().setPosition({0.0f, 0.0f, 0.0f});
    step();
    EXPECT_EQ(seller.served, 1);
    EXPECT_EQ(seller.money, 100.0f);
}

}  // namespace
