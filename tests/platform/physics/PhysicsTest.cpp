// Scene queries: overlap of a sphere or a box and raycasts, with layer masks and triggers.

#include "platform/physics/Physics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "tests/platform/physics/PhysicsTestSupport.h"

using namespace platform;
using namespace physics_test;

namespace {

// The constructor lays out the same three boxes for every test, and `found` is one result vector
// reused by successive queries, so a query has to replace what the previous one left there.
class PhysicsQueryTest : public PhysicsTest {
  protected:
    // Unit boxes at x = 0, 3 and 6 on layers 1, 2 and 1; the one at 3 is a trigger.
    PhysicsQueryTest() {
        for (int i = 0; i < 3; ++i) {
            // The last argument is `record`: these boxes get no Recorder, since the tests look at
            // query results and not at contact events.
            BoxCollider& b = make<BoxCollider>("box" + std::to_string(i), {3.0f * i, 0, 0}, i == 1, false);
            b.sceneObject().setLayer(i == 1 ? 2 : 1);
            boxes.push_back(&b);
        }
    }
    std::vector<std::string> names(const std::vector<Ref<Collider>>& found) {
        std::vector<std::string> out;
        for (const Ref<Collider>& c : found) out.push_back(c->sceneObject().name());
        return out;
    }
    std::vector<Ref<Collider>> found;
    std::vector<BoxCollider*> boxes;
};

TEST_F(PhysicsQueryTest, OverlapSphereHonoursMaskAndTriggers) {
    // The sphere sits midway between box0, whose face is at x = 0.5, and box1, whose face is at
    // 2.5. Both faces are 1.0 away, so radius 1.1 reaches both and 0.9 below reaches neither.
    EXPECT_EQ(Physics::overlapSphere({1.5f, 0, 0}, 1.1f, found), 2);
    EXPECT_THAT(names(found), testing::UnorderedElementsAre("box0", "box1"));
    // A mask has one bit per layer number, so `1u << 1` selects layer 1 and drops box1 on layer 2.
    // Box2 shares layer 1 but starts at x = 5.5, out of reach.
    EXPECT_EQ(Physics::overlapSphere({1.5f, 0, 0}, 1.1f, found, 1u << 1), 1);
    EXPECT_THAT(names(found), testing::ElementsAre("box0"));
    EXPECT_EQ(
        Physics::overlapSphere({1.5f, 0, 0}, 1.1f, found, PhysicsSettings::kAllLayers, QueryTriggers::Ignore),
        1);
    EXPECT_EQ(Physics::overlapSphere({1.5f, 0, 0}, 0.9f, found), 0);
    // The query before this one left one collider in `found`, so an empty vector shows that a miss
    // clears old results.
    EXPECT_TRUE(found.empty());
}

// A thin box 4 long turned 45 degrees about z reaches (1.2, 1.2) but not (1.2, -1.2).
TEST_F(PhysicsQueryTest, OverlapBoxIsOriented) {
    // The box's extents are half sizes, so its long axis ends 2 from the centre. (1.2, 1.2) lies
    // 1.70 along that axis; (1.2, -1.2) lies 1.70 to the side, far beyond the 0.1 half thickness.
    const glm::quat turned = Transform::fromEuler({0, 0, 45});
    boxes[0]->transform().setPosition({1.2f, 1.2f, 0});
    boxes[0]->size = {0.2f, 0.2f, 0.2f};
    EXPECT_EQ(Physics::overlapBox({0, 0, 0}, {2, 0.1f, 0.1f}, turned, found, 1u << 1), 1);
    boxes[0]->transform().setPosition({1.2f, -1.2f, 0});
    EXPECT_EQ(Physics::overlapBox({0, 0, 0}, {2, 0.1f, 0.1f}, turned, found, 1u << 1), 0);
}

TEST_F(PhysicsQueryTest, RaycastFindsTheNearestSelectedCollider) {
    RaycastHit hit;
    // The direction has length 2, yet the expected distance is 4.5, from x = -5 to the face at
    // -0.5. Distance is thus in world units, not in multiples of the direction, which would give
    // 2.25.
    ASSERT_TRUE(Physics::raycast({-5, 0, 0}, {2, 0, 0}, 100, hit));
    EXPECT_EQ(hit.collider.get(), boxes[0]);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, -0.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);

    ASSERT_TRUE(Physics::raycast({10, 0, 0}, {-1, 0, 0}, 100, hit, PhysicsSettings::kAllLayers,
                                 QueryTriggers::Ignore));
    EXPECT_EQ(hit.collider.get(), boxes[2]);
    // With the default trigger setting a ray does hit triggers: box1 is the one box on layer 2.
    ASSERT_TRUE(Physics::raycast({1.5f, 0, 0}, {1, 0, 0}, 100, hit, 1u << 2));
    EXPECT_EQ(hit.collider.get(), boxes[1]);
    // The first face is 4.5 away, so a limit of 4.4 stops just short of it.
    EXPECT_FALSE(Physics::raycast({-5, 0, 0}, {1, 0, 0}, 4.4f, hit));
    // A zero direction gives no hit, even with boxes in range.
    EXPECT_FALSE(Physics::raycast({-5, 0, 0}, {0, 0, 0}, 100, hit));
}

// Queries see a collider where its transform is now, not where the last fixed step left it.
TEST_F(PhysicsQueryTest, QueriesSeeObjectsMovedSinceTheLastStep) {
    // The step gives the system a position to remember before the box moves. A stale pose would
    // put the hit at y = 0.5, distance 19.5, instead of at the top face, y = 10.5.
    step();
    boxes[0]->transform().setPosition({0, 10, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 20, 0}, {0, -1, 0}, 100, hit));
    EXPECT_EQ(hit.collider.get(), boxes[0]);
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
}

// Plain TEST instead of the fixture, because PhysicsTest would register a system.
TEST(PhysicsWithoutSystemTest, QueriesAreAProgrammingError) {
    std::vector<Ref<Collider>> found;
    try {
        Physics::overlapSphere({0, 0, 0}, 1, found);
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "[Physics::overlapSphere] No physics system is running");
    }
}

}  // namespace

namespace {

// Code and content share one table of layer names, the game's settings/physics.json; no system needs to run.
TEST(PhysicsLayerTest, NamesResolveThroughTheGamesLayerSettings) {
    using platform::Physics;
    EXPECT_EQ(Physics::layer("Default"), 0);
    EXPECT_EQ(Physics::layer("STACK_ITEM"), 15);
    EXPECT_EQ(Physics::layer("THROWN_STACK_ITEM"), 17);
    try {
        // Layer names are case-sensitive: the upper-case form of this name resolves above.
        Physics::layer("stack_item");
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_THAT(e.what(), testing::StartsWith("[Physics::layer] No layer is named 'stack_item' in "));
        EXPECT_THAT(e.what(), testing::EndsWith("/settings/physics.json"));
    }
    EXPECT_THROW(Physics::layer(""), std::logic_error);
}

}  // namespace
