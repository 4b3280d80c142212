// Contact detection and delivery: hand-checked enter and exit steps.

#include "platform/physics/PhysicsSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/platform/physics/PhysicsTestSupport.h"

using namespace platform;
using namespace physics_test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

class PhysicsSystemTest : public PhysicsTest {};

// A 2 x 2 x 2 box trigger at the origin; a sphere of radius 0.5 moves 0.4 along x per step from x = -3.
// Touching means |x| <= 1.5: x = -1.4 at step 4 is the first inside, x = 1.8 at step 12 the first outside.
TEST_F(PhysicsSystemTest, SphereThroughBoxTriggerEntersAndExitsOnTheHandCheckedSteps) {
    BoxCollider& gate = make<BoxCollider>("gate", {0, 0, 0}, true);
    gate.size = {2, 2, 2};
    SphereCollider& ball = make<SphereCollider>("ball", {-3, 0, 0});
    ball.sceneObject().addComponent<Rigidbody>();
    for (int k = 1; k <= 14; ++k) {
        ball.transform().setPosition({-3.0f + 0.4f * k, 0, 0});
        step();
    }
    EXPECT_THAT(log.lines, UnorderedElementsAre("4 gate enter ball", "4 ball enter gate", "12 gate exit ball",
                                                "12 ball exit gate"));
}

// A 4 x 0.2 x 0.2 blade turned about z. A sphere of radius 0.3 at (1.2, 1.2) lies on the turned blade's
// long axis; one at (1.2, -1.2) is inside the blade's bounding box but 1.7 away from its axis.
struct BladeCase {
    const char* name;
    float bladeDegrees;
    glm::vec3 ball;
    bool touches;
};

class RotatedBladeTest : public PhysicsTest, public testing::WithParamInterface<BladeCase> {};

TEST_P(RotatedBladeTest, OrientedBoxDecidesTheContact) {
    const BladeCase& c = GetParam();
    BoxCollider& blade = make<BoxCollider>("blade", {0, 0, 0}, true);
    blade.size = {4, 0.2f, 0.2f};
    blade.transform().setEulerAngles({0, 0, c.bladeDegrees});
    SphereCollider& ball = make<SphereCollider>("ball", c.ball);
    ball.radius = 0.3f;
    ball.sceneObject().addComponent<Rigidbody>();
    step();
    EXPECT_EQ(physics.contactCount(), c.touches ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RotatedBladeTest,
    testing::Values(BladeCase{"TurnedBladeMeetsBallOnItsAxis", 45, {1.2f, 1.2f, 0}, true},
                    BladeCase{"UnturnedBladeMissesThatBall", 0, {1.2f, 1.2f, 0}, false},
                    BladeCase{"TurnedBladeMissesBallInItsBoundingBox", 45, {1.2f, -1.2f, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A blade turning 15 degrees per step about z meets a still ball at 45 degrees, 1.5 from the pivot: the
// gap to the blade's surface is 1.5 sin|45 - angle| - 0.4, negative at 30, 45 and 60 degrees only.
TEST_F(PhysicsSystemTest, TurningBladeFollowsItsTransformEveryStep) {
    BoxCollider& blade = make<BoxCollider>("blade", {0, 0, 0}, true);
    blade.size = {4, 0.2f, 0.2f};
    SphereCollider& ball = make<SphereCollider>("ball", {1.5f * 0.70710678f, 1.5f * 0.70710678f, 0});
    ball.radius = 0.3f;
    ball.sceneObject().addComponent<Rigidbody>();
    for (int k = 1; k <= 6; ++k) {
        blade.transform().setEulerAngles({0, 0, 15.0f * k});
        step();
    }
    EXPECT_THAT(log.lines, UnorderedElementsAre("2 blade enter ball", "2 ball enter blade",
                                                "5 blade exit ball", "5 ball exit blade"));
}

// Box corners are sharp to within a millimetre: a sphere of radius 0.5 on the diagonal through the corner
// of a unit box touches 0.01 inside the corner and not 0.01 outside it. With Bullet's default margin of
// 0.04 the corner would be rounded back by about 0.03 and neither would touch.
TEST_F(PhysicsSystemTest, BoxCornersAreSharp) {
    make<BoxCollider>("box", {0, 0, 0}, true);
    const glm::vec3 diagonal = glm::normalize(glm::vec3(1, 1, 1));
    SphereCollider& near = make<SphereCollider>("near", glm::vec3(0.5f) + diagonal * 0.49f);
    near.sceneObject().addComponent<Rigidbody>();
    SphereCollider& far = make<SphereCollider>("far", glm::vec3(-0.5f) - diagonal * 0.51f);
    far.sceneObject().addComponent<Rigidbody>();
    step();
    EXPECT_THAT(log.lines, UnorderedElementsAre("1 box enter near", "1 near enter box"));
}

// Which pairs report: at least one trigger or not (collisions), and at least one side with a rigid body
// on its collider's object or an ancestor; colliders of one rigid body never report against each other.
struct RigidBodyCase {
    const char* name;
    bool bodyOnTrigger;
    bool bodyOnBall;
    bool bodyOnBallParent;
    bool sameBody;  // the trigger and the ball both sit under one rigid body
    bool reports;
};

class RigidBodyRuleTest : public PhysicsTest, public testing::WithParamInterface<RigidBodyCase> {};

TEST_P(RigidBodyRuleTest, PairReportsOnlyWithARigidBodyOnOneSide) {
    const RigidBodyCase& c = GetParam();
    SceneObject& holder = SceneObject::create("holder");
    BoxCollider& gate = make<BoxCollider>("gate", {0, 0, 0}, true);
    SphereCollider& ball = make<SphereCollider>("ball", {0.2f, 0, 0});
    if (c.bodyOnTrigger) gate.sceneObject().addComponent<Rigidbody>();
    if (c.bodyOnBall) ball.sceneObject().addComponent<Rigidbody>();
    if (c.bodyOnBallParent) ball.transform().setParent(&holder.transform());
    if (c.bodyOnBallParent) holder.addComponent<Rigidbody>();
    if (c.sameBody) {
        holder.addComponent<Rigidbody>();
        ball.transform().setParent(&holder.transform());
        gate.transform().setParent(&holder.transform());
    }
    step();
    EXPECT_EQ(physics.contactCount(), c.reports ? 1 : 0);
    EXPECT_EQ(log.lines.size(), c.reports ? 2u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, RigidBodyRuleTest,
                         testing::Values(RigidBodyCase{"NeitherSide", false, false, false, false, false},
                                         RigidBodyCase{"TriggerSide", true, false, false, false, true},
                                         RigidBodyCase{"OtherSide", false, true, false, false, true},
                                         RigidBodyCase{"OtherSidesParent", false, false, true, false, true},
                                         RigidBodyCase{"BothSides", true, true, false, false, true},
                                         RigidBodyCase{"OneBodyForBoth", false, false, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A contact reaches the collider's own object and the object of its rigid body (an ancestor), once each.
TEST_F(PhysicsSystemTest, ContactsReachTheParentRigidBodysObject) {
    SceneObject& node = SceneObject::create("node");
    node.addComponent<Rigidbody>();
    node.addComponent<Recorder>(log);
    SphereCollider& item = make<SphereCollider>("item", {0, 0, 0});
    item.transform().setParent(&node.transform());
    SceneObject& machine = SceneObject::create("machine");
    machine.addComponent<BoxCollider>().isTrigger = true;
    machine.addComponent<Recorder>(log);
    machine.transform().setPosition({0, 0, 5});
    step();
    node.transform().setPosition({0, 0, 5});
    step();
    node.transform().setPosition({0, 0, 10});
    step();
    EXPECT_THAT(log.lines,
                UnorderedElementsAre("2 item enter machine", "2 node enter machine", "2 machine enter item",
                                     "3 item exit machine", "3 node exit machine", "3 machine exit item"));
}

TEST_F(PhysicsSystemTest, RigidBodyOnTheCollidersOwnObjectReceivesOnce) {
    SphereCollider& ball = make<SphereCollider>("ball", {0, 0, 0});
    ball.sceneObject().addComponent<Rigidbody>();
    make<BoxCollider>("gate", {0, 0, 0}, true);
    step();
    EXPECT_THAT(log.lines, UnorderedElementsAre("1 ball enter gate", "1 gate enter ball"));
}

// A collider that stops taking part mid-contact sends no exit, to either side, and reports nothing more;
// back in the game it enters again.
enum class Removal { DisableCollider, DeactivateObject, DestroyObject };

class RemovalTest : public PhysicsTest, public testing::WithParamInterface<Removal> {};

TEST_P(RemovalTest, ColliderLeavingMidContactSendsNoExit) {
    make<BoxCollider>("gate", {0, 0, 0}, true);
    SphereCollider& ball = make<SphereCollider>("ball", {0, 0, 0});
    ball.sceneObject().addComponent<Rigidbody>();
    step();
    ASSERT_EQ(log.lines.size(), 2u);
    log.lines.clear();
    Ref<SphereCollider> ref(&ball);
    switch (GetParam()) {
        case Removal::DisableCollider:
            ball.setEnabled(false);
            break;
        case Removal::DeactivateObject:
            ball.sceneObject().setActive(false);
            break;
        case Removal::DestroyObject:
            Object::destroy(&ball.sceneObject());
            break;
    }
    steps(3);
    EXPECT_THAT(log.lines, IsEmpty());
    EXPECT_EQ(physics.contactCount(), 0);
    if (GetParam() == Removal::DestroyObject) {
        EXPECT_FALSE(ref.alive());
        EXPECT_EQ(physics.colliderCount(), 1);
        return;
    }
    if (GetParam() == Removal::DisableCollider) ref->setEnabled(true);
    if (GetParam() == Removal::DeactivateObject) ref->sceneObject().setActive(true);
    step();
    EXPECT_THAT(log.lines, UnorderedElementsAre("5 gate enter ball", "5 ball enter gate"));
}

INSTANTIATE_TEST_SUITE_P(Cases, RemovalTest,
                         testing::Values(Removal::DisableCollider, Removal::DeactivateObject,
                                         Removal::DestroyObject));

// A callback that destroys the other collider at once: nothing is delivered with a dead collider, and the
// destroyed one never sends an exit.
struct Destroyer : Component {
    void onTriggerEnter(Collider& other) override { Object::destroyImmediate(&other.sceneObject()); }
};

TEST_F(PhysicsSystemTest, CallbackDestroyingTheOtherColliderEndsThatPairsDelivery) {
    BoxCollider& saw = make<BoxCollider>("saw", {0, 0, 0}, true);
    saw.sceneObject().addComponent<Destroyer>();
    for (const char* name : {"first", "second"}) {
        SphereCollider& ball = make<SphereCollider>(name, {0, 0, 0});
        ball.sceneObject().addComponent<Rigidbody>();
    }
    LogCapture capture;
    step();
    steps(2);
    EXPECT_THAT(capture.entries(), IsEmpty());
    EXPECT_EQ(physics.colliderCount(), 1);
    EXPECT_EQ(physics.contactCount(), 0);
    // Each line names the saw and a ball: the saw saw both balls enter, and nothing left afterwards.
    std::vector<std::string> sawLines;
    for (const std::string& line : log.lines)
        if (line.starts_with("1 saw")) sawLines.push_back(line);
    EXPECT_THAT(sawLines, UnorderedElementsAre("1 saw enter first", "1 saw enter second"));
    for (const std::string& line : log.lines) EXPECT_TRUE(line.starts_with("1 ")) << line;
}

// A pick-up trigger that destroys itself (queued, not at once) on its first contact, touched by two bodies
// in the same step: the second contact of that step finds it on its way out and is not delivered.
struct SelfDestroyingPickup : Component {
    int* contacts = nullptr;
    void onTriggerEnter(Collider&) override {
        ++*contacts;
        Object::destroy(&sceneObject());
    }
};

TEST_F(PhysicsSystemTest, TriggerQueuedForDestructionOnItsFirstContactReportsExactlyOne) {
    BoxCollider& pickup = make<BoxCollider>("pickup", {0, 0, 0}, true);
    int contacts = 0;
    pickup.sceneObject().addComponent<SelfDestroyingPickup>().contacts = &contacts;
    Ref<SceneObject> pickupObject(&pickup.sceneObject());
    for (const char* name : {"first", "second"}) {
        SphereCollider& ball = make<SphereCollider>(name, {0, 0, 0});
        ball.sceneObject().addComponent<Rigidbody>();
    }
    step();
    EXPECT_EQ(contacts, 1);
    EXPECT_FALSE(pickupObject.alive());
    // Only one ball's pair was delivered. Its ball side is heard only if it came before the pickup's own
    // (the order of a pair's sides follows the order the colliders joined in); the other ball never heard
    // of a pickup taken.
    std::vector<std::string> pickupLines;
    for (const std::string& line : log.lines)
        if (line.find("pickup") != std::string::npos) pickupLines.push_back(line);
    ASSERT_FALSE(pickupLines.empty());
    const std::string taker = pickupLines[0].find("first") != std::string::npos ? "first" : "second";
    for (const std::string& line : pickupLines)
        EXPECT_TRUE(line == "1 pickup enter " + taker || line == "1 " + taker + " enter pickup") << line;
    EXPECT_EQ(std::count(pickupLines.begin(), pickupLines.end(), "1 pickup enter " + taker), 1);
    steps(2);
    EXPECT_EQ(contacts, 1);
}

// Pairs are delivered in the order their colliders joined, not in the order of their handles: of two
// balls made switched off, the one on the higher handle is switched on first. Both balls touch the unit
// gate and not each other.
TEST_F(PhysicsSystemTest, PairsAreDeliveredInTheOrderTheCollidersJoined) {
    make<BoxCollider>("gate", {0, 0, 0}, true);
    SphereCollider* balls[2];
    for (int i = 0; i < 2; ++i) {
        balls[i] = &make<SphereCollider>(i == 0 ? "one" : "two", {i == 0 ? -0.6f : 0.6f, 0, 0});
        balls[i]->sceneObject().addComponent<Rigidbody>();
        balls[i]->sceneObject().setActive(false);
    }
    if (balls[0]->id() < balls[1]->id()) std::swap(balls[0], balls[1]);
    SphereCollider& early = *balls[0];
    SphereCollider& late = *balls[1];
    const std::string e = early.sceneObject().name(), l = late.sceneObject().name();
    early.sceneObject().setActive(true);
    late.sceneObject().setActive(true);
    step();
    EXPECT_THAT(log.lines, ElementsAre("1 gate enter " + e, "1 " + e + " enter gate", "1 gate enter " + l,
                                       "1 " + l + " enter gate"));
    // Switched off and on, early joins again, after late: its new pair enters, and now follows late's.
    early.sceneObject().setActive(false);
    early.sceneObject().setActive(true);
    log.lines.clear();
    step();
    EXPECT_THAT(log.lines, ElementsAre("2 gate enter " + e, "2 " + e + " enter gate"));
    early.transform().setPosition({-10, 0, 0});
    late.transform().setPosition({10, 0, 0});
    step();
    EXPECT_THAT(log.lines, ElementsAre("2 gate enter " + e, "2 " + e + " enter gate", "3 gate exit " + l,
                                       "3 " + l + " exit gate", "3 gate exit " + e, "3 " + e + " exit gate"));
}

// With the shipped settings, a stack item that becomes a thrown item mid-contact with a track object
// leaves it at the next step; turned back, it enters again.
class ShippedSettingsTest : public PhysicsTest {
  protected:
    ShippedSettingsTest() : PhysicsTest(shipped()) {}
    static PhysicsSettings shipped() {
        std::optional<PhysicsSettings> settings =
            PhysicsSettings::loadFile(GELATOWER_SOURCE_DIR "/assets/settings/physics.json");
        if (!settings) throw std::runtime_error("the shipped physics settings do not load");
        return *settings;
    }
    int layer(const char* name) const { return physics.settings().layerIndex(name); }
};

TEST_F(ShippedSettingsTest, LayerChangedMidContactTakesEffectAtTheNextStep) {
    BoxCollider& gate = make<BoxCollider>("gate", {0, 0, 0}, true);
    gate.sceneObject().setLayer(layer("TrackObject"));
    SphereCollider& item = make<SphereCollider>("item", {0, 0, 0});
    item.sceneObject().addComponent<Rigidbody>();
    item.sceneObject().setLayer(layer("STACK_ITEM"));
    step();
    item.sceneObject().setLayer(layer("THROWN_STACK_ITEM"));
    EXPECT_EQ(physics.contactCount(), 1);  // not before the next step
    step();
    step();
    item.sceneObject().setLayer(layer("STACK_ITEM"));
    step();
    EXPECT_THAT(log.lines,
                UnorderedElementsAre("1 gate enter item", "1 item enter gate", "2 gate exit item",
                                     "2 item exit gate", "4 gate enter item", "4 item enter gate"));
}

struct MatrixCase {
    const char* a;
    const char* b;
    bool interacts;
};

class LayerMatrixTest : public ShippedSettingsTest, public testing::WithParamInterface<MatrixCase> {};

TEST_P(LayerMatrixTest, PairReportsOnlyWhenItsLayersInteract) {
    const MatrixCase& c = GetParam();
    BoxCollider& trigger = make<BoxCollider>("trigger", {0, 0, 0}, true);
    trigger.sceneObject().setLayer(layer(c.a));
    SphereCollider& other = make<SphereCollider>("other", {0, 0, 0});
    other.sceneObject().setLayer(layer(c.b));
    other.sceneObject().addComponent<Rigidbody>();
    step();
    EXPECT_EQ(physics.contactCount(), c.interacts ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, LayerMatrixTest,
                         testing::Values(MatrixCase{"TrackObject", "STACK_ITEM", true},
                                         MatrixCase{"TrackObject", "Runner", true},
                                         MatrixCase{"TrackObject", "THROWN_STACK_ITEM", false},
                                         MatrixCase{"STACK_ITEM", "THROWN_STACK_ITEM", true},
                                         MatrixCase{"Runner", "THROWN_STACK_ITEM", true},
                                         MatrixCase{"STACK_ITEM", "STACK_ITEM", false},
                                         MatrixCase{"THROWN_STACK_ITEM", "THROWN_STACK_ITEM", false},
                                         MatrixCase{"Runner", "STACK_ITEM", false}),
                         [](const auto& info) { return std::string(info.param.a) + "_" + info.param.b; });

// Non-trigger pairs report collisions with the other collider, its rigid body, the relative velocity and
// the contact points. A sphere of radius 0.5 at x = -0.9 overlaps a unit box at the origin by 0.1.
TEST_F(PhysicsSystemTest, CollisionRecordHoldsTheOtherSideContactsAndRelativeVelocity) {
    BoxCollider& wall = make<BoxCollider>("wall", {0, 0, 0});
    SphereCollider& ball = make<SphereCollider>("ball", {-0.9f, 0, 0});
    Rigidbody& body = ball.sceneObject().addComponent<Rigidbody>();
    body.velocity = {2, 0, 0};
    step();
    ASSERT_THAT(log.lines, UnorderedElementsAre("1 wall collisionEnter ball", "1 ball collisionEnter wall"));
    ASSERT_EQ(log.collisions.size(), 2u);
    for (const Collision& c : log.collisions) {
        const bool toBall = c.collider.get() == &wall;  // the record the ball received
        ASSERT_GE(c.contactCount, 1);
        EXPECT_NEAR(c.contacts[0].point.x, -0.45f, 1e-3f);
        EXPECT_NEAR(c.contacts[0].separation, -0.1f, 1e-3f);
        if (toBall) {
            EXPECT_FALSE(c.rigidbody.alive());
            EXPECT_EQ(c.relativeVelocity, glm::vec3(-2, 0, 0));
            EXPECT_NEAR(c.contacts[0].normal.x, -1.0f, 1e-4f);  // from the wall towards the ball
        } else {
            EXPECT_EQ(c.collider.get(), &ball);
            EXPECT_EQ(c.rigidbody.get(), &body);
            EXPECT_EQ(c.relativeVelocity, glm::vec3(2, 0, 0));
            EXPECT_NEAR(c.contacts[0].normal.x, 1.0f, 1e-4f);
        }
    }
    ball.transform().setPosition({-2, 0, 0});
    step();
    EXPECT_THAT(log.lines, testing::Contains("2 ball collisionExit wall"));
    EXPECT_THAT(log.lines, testing::Contains("2 wall collisionExit ball"));
}

// Colliders follow their transform's scale: a sphere under a parent scaled by 3 has radius 1.5.
TEST_F(PhysicsSystemTest, CollidersFollowWorldScaleAndCenter) {
    SceneObject& parent = SceneObject::create("parent");
    parent.transform().setLocalScale({3, 3, 3});
    SphereCollider& ball = make<SphereCollider>("ball", {0, 0, 0});
    ball.transform().setParent(&parent.transform(), false);
    ball.sceneObject().addComponent<Rigidbody>();
    CapsuleCollider& post = make<CapsuleCollider>("post", {1.9f, 0, 0}, true);
    post.radius = 0.5f;
    step();
    EXPECT_EQ(physics.contactCount(), 1);  // 1.5 + 0.5 > 1.9
    post.center = {0.2f, 0, 0};
    step();
    EXPECT_EQ(physics.contactCount(), 0);  // 1.5 + 0.5 < 2.1
    EXPECT_THAT(log.lines, UnorderedElementsAre("1 ball enter post", "1 post enter ball", "2 ball exit post",
                                                "2 post exit ball"));
}

// A system made after the colliders adopts those already enabled.
TEST(PhysicsSystemAdoptionTest, NewSystemAdoptsEnabledColliders) {
    Engine engine;
    SceneObject::create("a").addComponent<SphereCollider>();
    SceneObject::create("b").addComponent<SphereCollider>().setEnabled(false);
    PhysicsSystem physics;
    EXPECT_EQ(physics.colliderCount(), 1);
    EXPECT_THROW(PhysicsSystem second, std::logic_error);
}

}  // namespace
