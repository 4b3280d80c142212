// What the HUD shows of the row's changes, through the real stack, nodes, sell gate and pick-up path:
// the cone counter equals the row's node count after every pick-up, cut and sale, and the floating
// numbers give the right value at the right place: a burst of pick-ups merges into one "+N" over the
// latest cone, a cut of N shows a red "-N" where the row was cut, a sale of N a red "-N" at the sold node.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/MorvExtensions.h"
#include "game/shared/Events.h"
#include "game/shared/IObstacle.h"
#include "game/shared/RowChange.h"
#include "game/stack/GelatowerNode.h"
#include "game/track/SellGate.h"
#include "game/ui/UIConeCounter.h"
#include "game/ui/UIWorldNumbers.h"
#include "platform/reflection/Reflect.h"
#include "platform/ui/Text.h"
#include "tests/game/stack/StackTestSupport.h"

// A cone on the road where the row touches it.
class RoadCone : public platform::Component, public ICollectable {
  public:
    float value() const override { return 1.0f; }
    CollectableType type() const override { return CollectableType::Cornet; }
};
GELATOWER_REFLECT(RoadCone, platform::Component) {}

// This file's classes, registered when the test program starts (support/TestTypes.h).
[[maybe_unused]] const bool typesRegistered = [] {
    GELATOWER_REGISTER(RoadCone);
    return true;
}();

namespace {

struct Saw : IObstacle {
    float value() const override { return 3.0f; }
    ObstacleType type() const override { return ObstacleType::Wheelsaw; }
};

// Adds a node for every picked collectable, as the runner does.
class Picker : public platform::Component {
  public:
    StackSystem* stack = nullptr;
    void onEnable() override {
        Morv::Dispatcher::instance()->add(Events::COLLECTABLE_PICKED,
                                          Morv::EventHandler<ICollectable*>(this, &Picker::onPicked));
    }
    void onPicked(platform::SceneObject*, CollectablePickedEvent& event) {
        stack->addStackNode(*event.data());
    }
};

class RowFeedbackTest : public stack_test::StackTest {
  protected:
    RowFeedbackTest() {
        platform::SceneObject::create("Runner Picks").addComponent<Picker>().stack = stack;
        hudTemplate = stack_test::parseTemplate(R"({"name": "HUD", "components": [{"type": "RectTransform"},
            {"type": "Canvas"}], "children": [
            {"template": "templates/ui/ConeCounter.json", "name": "Cone Counter"},
            {"template": "templates/ui/WorldNumbers.json", "name": "World Numbers"}]})");
        platform::SceneObject& hud = platform::Instantiator::instantiate(*hudTemplate);
        counter = hud.transform().find("Cone Counter")->sceneObject().getComponent<UIConeCounter>();
        numbers = hud.transform().find("World Numbers")->sceneObject().getComponent<UIWorldNumbers>();
        RowChanges::changed().subscribe(hud, [this](const RowChange& change) { told.push_back(change); });
    }

    GelatowerNode& gelatower(StackNode* node) { return dynamic_cast<GelatowerNode&>(*node); }
    RoadCone& coneAt(const glm::vec3& at) {
        platform::SceneObject& object = platform::SceneObject::create("Cone");
        object.transform().setPosition(at);
        return object.addComponent<RoadCone>();
    }
    std::string counterText() {
        return counter->sceneObject()
            .transform()
            .find("Count")
            ->sceneObject()
            .getComponent<platform::Text>()
            ->text();
    }
    static glm::vec3 lifted(glm::vec3 at) { return at + glm::vec3(0.0f, 0.9f, 0.0f); }

    std::shared_ptr<const platform::Template> hudTemplate;
    UIConeCounter* counter = nullptr;
    UIWorldNumbers* numbers = nullptr;
    std::vector<RowChange> told;
    const glm::vec4 red{0.92f, 0.16f, 0.2f, 1.0f};  // the loss colour the layer is authored with
};

TEST_F(RowFeedbackTest, ABurstOfPickUpsMergesIntoOneNumberOverTheLatestConeAndTheCounterKeepsUp) {
    std::vector<StackNode*> nodes = addRow(1);
    const std::vector<glm::vec3> cones = {{0, 0, 10}, {0.5f, 0, 12}, {-0.5f, 0, 14}, {1, 0, 16}};
    for (const glm::vec3& at : cones) {
        gelatower(nodes.back()).onItemCollect(coneAt(at));
        step(5);  // 0.1 s apart, within the merge window
        EXPECT_EQ(counterText(), std::to_string(stack->nodeCount()));
    }
    ASSERT_EQ(stack->nodeCount(), 5);
    ASSERT_EQ(told.size(), 4u);
    for (const RowChange& change : told) EXPECT_EQ(change.kind, RowChangeKind::Picked);
    EXPECT_EQ(told.back().rowCount, 5);

    std::vector<UIWorldNumbers::Shown> shown = numbers->shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "+4");
    EXPECT_EQ(shown[0].world, lifted(cones.back()));

    // Past the window a pick-up starts a number of its own.
    step(30);
    gelatower(stack->bringStackNodes().back().get()).onItemCollect(coneAt({0, 0, 30}));
    shown = numbers->shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "+4");
    EXPECT_EQ(shown[1].text, "+1");
    EXPECT_EQ(shown[1].world, lifted({0, 0, 30}));
    EXPECT_EQ(counterText(), "6");
    // Every number fades out and leaves.
    step(60);
    EXPECT_TRUE(numbers->shown().empty());
}

TEST_F(RowFeedbackTest, ACutOfNShowsARedMinusNWhereTheRowWasCut) {
    std::vector<StackNode*> nodes = addRow(6);
    gelatower(nodes[0]).onItemCollect(coneAt({0, 0, 40}));  // the counter has seen the row
    step(50);                                               // and the pick-up's number is gone
    ASSERT_EQ(counterText(), "7");
    const glm::vec3 cutAt = nodes[2]->position();
    Saw saw;
    gelatower(nodes[2]).onObstacleInteract(saw);

    EXPECT_EQ(stack->nodeCount(), 2);
    EXPECT_EQ(counterText(), "2") << "in the frame of the cut";
    ASSERT_EQ(told.back().kind, RowChangeKind::Cut);
    EXPECT_EQ(told.back().count, 5) << "the cut node and the four thrown ahead of it";
    const std::vector<UIWorldNumbers::Shown> shown = numbers->shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "-5");
    EXPECT_EQ(shown[0].world, lifted(cutAt));
    EXPECT_EQ(shown[0].color, red);
    step();
    EXPECT_EQ(counterText(), "2");
    // A second cut within the merge window adds to the number where the row was cut last.
    const glm::vec3 secondAt = nodes[1]->position();
    gelatower(nodes[1]).onObstacleInteract(saw);
    const std::vector<UIWorldNumbers::Shown> merged = numbers->shown();
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].text, "-6");
    EXPECT_EQ(merged[0].world, lifted(secondAt));
    EXPECT_EQ(counterText(), "1");
}

TEST_F(RowFeedbackTest, ASaleOfNShowsARedMinusNAtTheSoldNode) {
    auto gateTemplate = stack_test::parseTemplate(R"({"name": "SellGate", "components": [{"type": "SellGate",
        "fields": {"_band": "Band", "_stackNodeSpawnPoint": "Band/Spawn", "_stackItemSpeed": 0}}],
        "children": [{"name": "Band", "transform": {"position": [6, 0, 0]}, "children": [
            {"name": "Spawn", "transform": {"position": [0, 0, 2.5]}}]}]})");
    auto& gate = *platform::Instantiator::instantiate(*gateTemplate).getComponent<SellGate>();
    std::vector<StackNode*> nodes = addRow(4);
    const glm::vec3 soldAt = nodes[1]->position();

    gelatower(nodes[1]).onInteractWithSellGate(gate, 100.0f);

    EXPECT_EQ(stack->nodeCount(), 1);
    EXPECT_EQ(counterText(), "1");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].kind, RowChangeKind::Sold);
    EXPECT_EQ(told[0].count, 3);
    const std::vector<UIWorldNumbers::Shown> shown = numbers->shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "-3");
    EXPECT_EQ(shown[0].world, lifted(soldAt));
    EXPECT_EQ(shown[0].color, red);
}

TEST_F(RowFeedbackTest, AnEvolveStepMarksTheGateAndLeavesTheCounterAlone) {
    std::vector<StackNode*> nodes = addRow(2);
    gelatower(nodes[1]).onInteractWithEvolveGate(evolveTable);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].kind, RowChangeKind::Evolved);
    const std::vector<UIWorldNumbers::Shown> shown = numbers->shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "UP!");
    EXPECT_EQ(counter->shown(), -1) << "the row kept its length";
}

}  // namespace
