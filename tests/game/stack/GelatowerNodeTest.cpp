// The node's answers to the track objects and to a touch after a throw, through real contacts where the
// physics layers decide.

#include "game/stack/GelatowerNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/MorvExtensions.h"
#include "game/shared/Events.h"
#include "game/shared/IObstacle.h"
#include "game/shared/ItemData.h"
#include "game/stack/CornetStackItem.h"
#include "game/stack/Evolve1StackItem.h"
#include "game/stack/Layers.h"
#include "game/track/SellGate.h"
#include "platform/core/Log.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/reflection/Reflect.h"
#include "tests/game/stack/StackTestSupport.h"

// An item that takes toppings by its template's hasComponent and records what reaches it.
class RecordingStackItem : public StackItem {
  public:
    // Records without any check of its own, so when a topping does not arrive, it was the caller
    // that held it back.
    void addComponent(ItemComponentType componentType, const ItemData&) override {
        received.push_back(componentType);
    }
    std::vector<ItemComponentType> received;
};
// Adds no fields: the _hasComponent set in the test's templates belongs to StackItem.
GELATOWER_REFLECT(RecordingStackItem, StackItem) {}

// This file's classes, registered when the test program starts (support/TestTypes.h).
[[maybe_unused]] const bool typesRegistered = [] {
    GELATOWER_REGISTER(RecordingStackItem);
    return true;
}();

namespace {

using Morv::HapticFeedbackType;
using platform::LogLevel;

// A bare obstacle without a scene object, for calling the node's handler directly instead of
// through a contact.
struct Saw : IObstacle {
    float value() const override { return 3.0f; }
    ObstacleType type() const override { return ObstacleType::Wheelsaw; }
};

// Records COLLECTABLE_PICKED deliveries, as the runner listens for them.
class PickListener : public platform::Component {
  public:
    // Kept only to compare identity; the listener does not own the collectables.
    std::vector<ICollectable*> picked;
    // Listening starts here, so the listener has to be in the scene before the touch that it
    // should hear.
    void onEnable() override {
        Morv::Dispatcher::instance()->add(Events::COLLECTABLE_PICKED,
                                          Morv::EventHandler<ICollectable*>(this, &PickListener::onPicked));
    }
    void onPicked(platform::SceneObject*, CollectablePickedEvent& event) { picked.push_back(event.data()); }
};

class GelatowerNodeTest : public stack_test::StackTest {
  protected:
    // The cast to a reference throws std::bad_cast if the row holds another kind of node, so a
    // wrong node template fails the test at once.
    GelatowerNode& gelatower(StackNode* node) { return dynamic_cast<GelatowerNode&>(*node); }
    ItemData topping(ItemComponentType type, const std::string& file) {
        ItemData data;
        data.componentType = type;
        data.stackItem.path = "templates/stack/toppings/" + file;
        data.stackItem.asset = stack_test::assets().loadTemplate(data.stackItem.path);
        return data;
    }
};

TEST_F(GelatowerNodeTest, ThrownNodeLandsAndRejoinsOnceWithOnePulseAndOneMediumHaptic) {
    settings->smoothTime = 1.0f;
    auto nodes = addRow(3);
    // Removing the middle node throws the one ahead of it, so nodes[2] is in flight and only
    // nodes[0] stays in the row.
    stack->onRequestDestroy(*nodes[1]);
    StackNode& thrown = *nodes[2];
    step(25);
    ASSERT_FALSE(thrown.inFlight());
    ASSERT_TRUE(haptics->played.empty()) << "row items report no contacts to each other";

    const glm::vec3 landed = thrown.position();
    platform::LogCapture logs;
    // Brings the row to the landed node, so the next physics step makes the contact that lets it
    // rejoin.
    stackRoot().setPosition({landed.x, 0.0f, landed.z});
    step();

    EXPECT_EQ(row(), (std::vector<StackNode*>{nodes[0], &thrown}));
    EXPECT_TRUE(stack->thrownNodes().empty());
    EXPECT_TRUE(thrown.busy());
    // The layer is checked on the item and on its direct children, because contacts depend on the
    // layer of the object that carries the collider.
    EXPECT_EQ(thrown.stackItem()->sceneObject().layer(), Layers::STACK_ITEM());
    for (int i = 0; i < thrown.stackItem()->sceneObject().childCount(); ++i)
        EXPECT_EQ(thrown.stackItem()->sceneObject().childObject(i).layer(), Layers::STACK_ITEM());
    // Further steps give a repeated contact time to show: the haptic list is compared as a whole,
    // so a second rejoin would add an entry.
    step(40);
    EXPECT_EQ(stack->nodeCount(), 2);
    EXPECT_EQ(haptics->played, std::vector{HapticFeedbackType::FeedbackMedium});
    EXPECT_TRUE(logs.texts().empty()) << "one pulse, no refused second one";
    // The root was put at the landing spot, so the rejoined node, second in the row, ends 1.8
    // ahead of it with its x unchanged.
    EXPECT_FLOAT_EQ(thrown.position().z, landed.z + 1.8f);
    EXPECT_FLOAT_EQ(thrown.position().x, landed.x);
}

// With five nodes and a hit on nodes[2], 0 and 1 stay, 3 and 4 are thrown, and the node that was
// hit is in neither list.
TEST_F(GelatowerNodeTest, ObstacleCutsTheRowAndLeavesTheExplosionPlayingWhereTheNodeWas) {
    auto nodes = addRow(5);
    Saw saw;
    platform::ParticleSystem* vfx =
        nodes[2]->sceneObject().getComponentInChildren<platform::ParticleSystem>();
    ASSERT_NE(vfx, nullptr);
    // The Ref turns empty once the effect is destroyed, so it can still be asked after the last
    // steps, when the raw pointer would dangle.
    platform::Ref<platform::ParticleSystem> effect(vfx);
    const glm::vec3 where = vfx->transform().position();

    gelatower(nodes[2]).onObstacleInteract(saw);
    step();

    EXPECT_EQ(row(), (std::vector<StackNode*>{nodes[0], nodes[1]}));
    EXPECT_EQ(stack->thrownNodes().size(), 2u);
    EXPECT_EQ(haptics->played, std::vector{HapticFeedbackType::FeedbackError});
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->isPlaying());
    // The effect must have no parent, or it would go together with the node. Its world position
    // has to survive the detaching.
    EXPECT_EQ(effect->transform().parent(), nullptr);
    EXPECT_EQ(effect->transform().position(), where);
    step(100);
    EXPECT_FALSE(effect) << "the effect goes once it has played out";
}

TEST_F(GelatowerNodeTest, CollectableTouchSendsCollectablePickedToEveryListener) {
    auto& listener = platform::SceneObject::create("Runner").addComponent<PickListener>();
    auto nodes = addRow(1);
    stack_test::Pick cone(CollectableType::Evolve1);

    gelatower(nodes[0]).onItemCollect(cone);

    // The event carries the touched object itself, so the address must match, and there must be
    // one delivery only.
    EXPECT_EQ(listener.picked, std::vector<ICollectable*>{&cone});
    EXPECT_EQ(haptics->played, std::vector{HapticFeedbackType::FeedbackMedium});
}

TEST_F(GelatowerNodeTest, MachineToppingReachesOnlyAnItemThatTakesToppings) {
    // Builds a table with one entry whose item is the recorder, so a node made from it shows
    // directly what the machine handler passes on.
    auto recorder = [](bool takes) {
        auto entry = std::make_shared<StackItemSO>();
        entry->type = CollectableType::Cornet;
        // The path is only a label here, since the template is parsed from the text below and set
        // as the asset.
        entry->itemTemplate.path = takes ? "tests/Takes.json" : "tests/Refuses.json";
        entry->itemTemplate.asset = stack_test::parseTemplate(
            std::string(
                R"({"name": "Recorder", "layer": "STACK_ITEM", "components": [{"type": "RecordingStackItem",
              "fields": {"_hasComponent": )") +
                (takes ? "true" : "false") + "}}]}",
            entry->itemTemplate.path);
        auto table = std::make_shared<EvolveGateSO>();
        table->stackItemSOList = {entry};
        table->onEnable();
        return table;
    };
    for (bool takes : {true, false}) {
        // Cleared for each round, so the count of two below covers only this round's two offers.
        haptics->played.clear();
        // The table has to be in place before add(), which creates the node's item from it.
        stack->initialize(recorder(takes));
        GelatowerNode& node = gelatower(&add());

        node.onInteractWithNode(ItemComponentType::Cream, topping(ItemComponentType::Cream, "Cream.json"));
        node.onInteractWithNode(ItemComponentType::OnePiece,
                                topping(ItemComponentType::OnePiece, "Cherry.json"));

        auto& item = dynamic_cast<RecordingStackItem&>(*node.stackItem());
        // The recorder would accept anything, so zero in the second round shows that the node
        // itself asks whether its item takes toppings.
        EXPECT_EQ(item.received.size(), takes ? 2u : 0u) << takes;
        EXPECT_EQ(haptics->count(HapticFeedbackType::FeedbackMedium), 2) << "one per offer, taken or not";
    }
}

// The same handler with the real cone: the topping must get through to the cream holder and start
// the pulse.
TEST_F(GelatowerNodeTest, MachineCreamLandsOnTheAuthoredCone) {
    auto nodes = addRow(1);
    gelatower(nodes[0]).onInteractWithNode(ItemComponentType::Cream,
                                           topping(ItemComponentType::Cream, "Cream.json"));
    auto& cone = dynamic_cast<CornetStackItem&>(*nodes[0]->stackItem());
    EXPECT_TRUE(cone.bringComponent(ItemComponentType::Cream).collected());
    EXPECT_TRUE(cone.pulsing());
}

TEST_F(GelatowerNodeTest, EvolveGateEvolvesTheItemAndTellsTheStack) {
    auto nodes = addRow(1);
    platform::LogCapture logs;
    GelatowerNode& node = gelatower(nodes[0]);

    // Without a table the node still evolves from the cone to Evolve1, so a null argument is a
    // valid pass and not a refusal.
    node.onInteractWithEvolveGate(nullptr);
    EXPECT_NE(dynamic_cast<Evolve1StackItem*>(node.stackItem()), nullptr);
    node.onInteractWithEvolveGate(evolveTable);
    node.onInteractWithEvolveGate(evolveTable);  // at the last level: no change, still a pass

    EXPECT_EQ(node.evolveLevel(), EvolveLevel::Evolve2);
    // In a pass that changes the item, the evolve line comes before the stack is told. The third
    // pass changes nothing, so it leaves only the stack's line.
    EXPECT_EQ(logs.texts(LogLevel::Info),
              (std::vector<std::string>{"[StackNode::updateStackItem] 'N0' evolved to Evolve1",
                                        "[StackSystem::onGateEnter] N0",
                                        "[StackNode::updateStackItem] 'N0' evolved to Evolve2",
                                        "[StackSystem::onGateEnter] N0", "[StackSystem::onGateEnter] N0"}));
    EXPECT_EQ(haptics->count(HapticFeedbackType::FeedbackMedium), 3);
}

TEST_F(GelatowerNodeTest, SellGatePutsACopyOnItsBandAndTheNodeLeavesTheRow) {
    // The band stands at x 6 with its spawn point at z 2.5, so the two coordinates checked at the
    // end come from different sources. Speed 0 keeps the copy where it was put.
    auto gateTemplate = stack_test::parseTemplate(R"({"name": "SellGate", "components": [{"type": "SellGate",
        "fields": {"_band": "Band", "_stackNodeSpawnPoint": "Band/Spawn", "_stackItemSpeed": 0}}],
        "children": [{"name": "Band", "transform": {"position": [6, 0, 0]}, "children": [
            {"name": "Spawn", "transform": {"position": [0, 0, 2.5]}}]}]})");
    auto& gate = *platform::Instantiator::instantiate(*gateTemplate).getComponent<SellGate>();
    auto nodes = addRow(3);
    platform::LogCapture logs;

    gelatower(nodes[2]).onInteractWithSellGate(gate, 100.0f);

    EXPECT_EQ(row(), (std::vector<StackNode*>{nodes[0], nodes[1]}));
    EXPECT_TRUE(stack->thrownNodes().empty()) << "the front node is the last of the row: nothing is thrown";
    // The copy is made before the stack hears of the gate, while the node is still there to be
    // copied.
    EXPECT_EQ(logs.texts(LogLevel::Info),
              (std::vector<std::string>{"[SellGate::addNode] 'N2' is on the band, 1 copies",
                                        "[StackSystem::onGateEnter] N2"}));
    EXPECT_EQ(haptics->played, std::vector{HapticFeedbackType::FeedbackMedium});
    ASSERT_EQ(gate.stackNodeBank().size(), 1u);
    StackNode& copy = *gate.stackNodeBank()[0];
    EXPECT_NE(&copy, nodes[2]);
    // The copy carries no collider, so it cannot touch gates or row items while it is on the band.
    EXPECT_TRUE(copy.sceneObject().getComponentsInChildren<platform::Collider>(true).empty());
    // Its z is the spawn point's 2.5, but its x is that of the sold node and not the band's 6.
    EXPECT_FLOAT_EQ(copy.transform().localPosition().z, 2.5f);
    EXPECT_FLOAT_EQ(copy.position().x, nodes[2]->position().x);
}

TEST_F(GelatowerNodeTest, HapticIsGivenAlsoWithoutAStack) {
    auto nodes = addRow(2);
    GelatowerNode& node = gelatower(nodes[1]);
    stack_test::Pick cone;
    Saw saw;
    // Destroys the stack at once while the nodes live on. The delegate must then read as null, as
    // the handlers called below still run on the node.
    platform::Object::destroyImmediate(&stack->sceneObject());
    ASSERT_EQ(node.stackDelegate(), nullptr);

    node.onInteractWithEvolveGate(evolveTable);
    node.onItemCollect(cone);
    node.onObstacleInteract(saw);

    // Compared in call order: gate and collectable give a medium haptic each, the obstacle an
    // error one.
    EXPECT_EQ(haptics->played,
              (std::vector{HapticFeedbackType::FeedbackMedium, HapticFeedbackType::FeedbackMedium,
                           HapticFeedbackType::FeedbackError}));
}

}  // namespace
