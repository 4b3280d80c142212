// Collecting through real contacts: a cone touched by a node becomes exactly one new node; a contact
// without a collector leaves the cone in place.

#include "game/track/Collectable.h"

#include <gtest/gtest.h>

#include "framework/core/MorvExtensions.h"
#include "game/shared/Events.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/game/stack/StackTestSupport.h"

namespace {

using Morv::HapticFeedbackType;

// Adds a node for every COLLECTABLE_PICKED, as the runner does.
class Collector : public platform::Component {
  public:
    // Must be set before the first pick, since onPicked follows it without a null check; the
    // fixture assigns it in the same statement that adds the component.
    StackSystem* stack = nullptr;
    void onEnable() override {
        Morv::Dispatcher::instance()->add(Events::COLLECTABLE_PICKED,
                                          Morv::EventHandler<ICollectable*>(this, &Collector::onPicked));
    }
    void onPicked(platform::SceneObject*, CollectablePickedEvent& event) {
        stack->addStackNode(*event.data());
    }
};

class CollectableTest : public stack_test::StackTest {
  protected:
    CollectableTest() {
        // Without this listener a picked cone would raise its event and no node would be added, so
        // the node counts in the tests below rest on it.
        platform::SceneObject::create("Runner").addComponent<Collector>().stack = stack;
        settings->smoothTime = 1.0f;
    }
    // The kind selects the template by file name: "Evolve2" loads
    // templates/track/Evolve2Collectable.json. The cone is moved to its place before the caller's
    // next step, so physics first meets it there.
    Collectable& cone(const char* kind, glm::vec3 at) {
        auto& object =
            platform::Instantiator::instantiate(std::string("templates/track/") + kind + "Collectable.json");
        object.transform().setPosition(at);
        return *object.getComponent<Collectable>();
    }
};

TEST_F(CollectableTest, ConeTouchedByANodeBecomesOneNodeOfItsKind) {
    addRow(1);
    // A Ref turns false once its object is destroyed, so the cone's end can be tested without
    // touching a dead pointer.
    platform::Ref<Collectable> pickup(&cone("Evolve2", {0.0f, 0.0f, 10.0f}));
    step(3);
    // With the row's root at z 0 and the cone at z 10 nothing is picked, which ties the later gain
    // to the move.
    ASSERT_EQ(stack->nodeCount(), 1);

    stackRoot().setPosition({0.0f, 0.0f, 10.0f});
    step(3);

    EXPECT_FALSE(pickup);
    ASSERT_EQ(stack->nodeCount(), 2);
    // New nodes join at the back of the list, so index 1 is the picked one.
    EXPECT_EQ(row()[1]->evolveLevel(), EvolveLevel::Evolve2);
    // The whole list is compared, so a second feedback, or one left by addRow, would fail here.
    EXPECT_EQ(haptics->played, std::vector{HapticFeedbackType::FeedbackMedium});
}

TEST_F(CollectableTest, ConeTouchingTwoNodesInOneStepStillGivesOneNode) {
    addRow(2);
    // Nodes stand 1.8 apart, so 0.9 puts the cone midway between the two and both touch it in the
    // same step.
    platform::Ref<Collectable> pickup(&cone("Cornet", {0.0f, 0.0f, 0.9f}));
    step(3);
    EXPECT_FALSE(pickup);
    EXPECT_EQ(stack->nodeCount(), 3);
}

TEST_F(CollectableTest, ContactWithoutACollectorLeavesTheCone) {
    auto& wall = platform::SceneObject::create("Road");
    wall.addComponent<platform::BoxCollider>();
    wall.addComponent<platform::Rigidbody>();
    platform::Ref<Collectable> pickup(&cone("Cornet", {0.0f, 0.0f, 0.0f}));
    step(3);
    // Proves that the wall and the cone did touch; without it, a cone that survives would show
    // nothing.
    ASSERT_GT(physics.contactCount(), 0);
    EXPECT_TRUE(pickup);
    EXPECT_TRUE(haptics->played.empty());
}

TEST_F(CollectableTest, DisabledConeIgnoresContactsUntilEnabledAgain) {
    addRow(1);
    Collectable& pickup = cone("Cornet", {0.0f, 0.0f, 20.0f});
    platform::Ref<Collectable> alive(&pickup);
    pickup.setEnabled(false);
    stackRoot().setPosition({0.0f, 0.0f, 20.0f});
    step(3);
    EXPECT_TRUE(alive);
    EXPECT_EQ(stack->nodeCount(), 1);

    // The row leaves before the cone is enabled, so the return to z 20 is a fresh contact and not
    // the rest of the old one.
    stackRoot().setPosition({0.0f, 0.0f, 0.0f});
    step(3);
    pickup.setEnabled(true);
    stackRoot().setPosition({0.0f, 0.0f, 20.0f});
    step(3);
    EXPECT_FALSE(alive);
    EXPECT_EQ(stack->nodeCount(), 2);
}

}  // namespace
