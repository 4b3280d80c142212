// The sell gate's band and its once-per-node service.

#include "game/track/SellGate.h"

#include <gtest/gtest.h>

#include "game/shared/SellGateDelegate.h"
#include "platform/core/Time.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/game/track/TrackTestSupport.h"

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

class SellGateTest : public track_test::TrackTest {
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

// The shipped gate: its band turned half round, copies sliding at -10 units per second along its x.
TEST_F(SellGateTest, ARowOfFiveSoldFrontFirstLeavesFiveCopiesAnEmptyRowAndNothingThrown) {
    SellGate& sell = placed<SellGate>("SellGate", {0.0f, 0.0f, 20.0f});
    auto nodes = addRow(5);
    // Each frame's new copies, by the name of the node they copy (a copy keeps its node's name).
    std::vector<std::vector<std::string>> sold;
    size_t seen = 0;
    for (float z = 10.0f; z <= 21.0f; z += 0.2f) {
        stackRoot().setPosition({0.0f, 0.0f, z});
        step();
        const auto& bank = sell.stackNodeBank();
        if (bank.size() == seen) continue;
        sold.emplace_back();
        for (size_t i = seen; i < bank.size(); ++i) sold.back().push_back(bank[i]->name());
        seen = bank.size();
    }
    EXPECT_EQ(sold, (std::vector<std::vector<std::string>>{{"N4"}, {"N3"}, {"N2"}, {"N1"}, {"N0"}}))
        << "one after another, front first";
    EXPECT_EQ(stack->nodeCount(), 0);
    EXPECT_TRUE(stack->thrownNodes().empty());
    EXPECT_EQ(medium(), 5);
    for (const auto& copy : sell.stackNodeBank())
        EXPECT_TRUE(copy->sceneObject().getComponentsInChildren<platform::Collider>(true).empty());
}

// A copy leaves in the frame in which its local x first reaches -15: the frame before, it was above.
TEST_F(SellGateTest, TheShippedBandDestroysACopyInTheFrameItsXFirstReachesTheLimit) {
    SellGate& sell = placed<SellGate>("SellGate", {0.0f, 0.0f, 20.0f});
    auto nodes = addRow(1);
    sell.addNode(*nodes[0]);
    platform::Ref<StackNode> copy = sell.stackNodeBank()[0];
    EXPECT_NEAR(copy->transform().localPosition().x, 0.0f, 1e-4f) << "the node stood in the road's middle";
    float lastX = 0.0f;
    int frames = 0;
    while (copy && frames < 200) {
        lastX = copy->transform().localPosition().x;
        step();
        ++frames;
    }
    EXPECT_GT(lastX, sell.MAX_X_LIMIT);
    EXPECT_LE(lastX - 10.0f * kStep, sell.MAX_X_LIMIT + 1e-4f);
    EXPECT_NEAR(frames * kStep, 1.5f, kStep + 1e-4f);
    EXPECT_TRUE(sell.stackNodeBank().empty());
}

// A copy that goes with something else (the level it stands in) leaves the bank at the next pass.
TEST_F(SellGateTest, ACopyDestroyedElsewhereLeavesTheBank) {
    SellGate& sell = placed<SellGate>("SellGate", {0.0f, 0.0f, 20.0f});
    auto nodes = addRow(2);
    sell.addNode(*nodes[0]);
    sell.addNode(*nodes[1]);
    platform::Object::destroy(&sell.stackNodeBank()[0]->sceneObject());
    step();
    step();
    ASSERT_EQ(sell.stackNodeBank().size(), 1u);
    EXPECT_TRUE(sell.stackNodeBank()[0].alive());
}

}  // namespace
