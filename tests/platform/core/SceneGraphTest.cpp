/*
 * Exercises the scene hierarchy through its public interface: object handles, rotation
 * conventions, parenting, lookups, scene unloading and activation callbacks. Tests build small
 * trees with SceneObject::create, change them through Transform or the engine, then compare
 * positions, handles or callback counts with values worked out by hand. Objects are held by plain
 * reference, so once something may have been destroyed the tests ask a Ref instead. The engine
 * used by the scene tests comes from the EngineTest fixture.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

// Two unrelated component types with no behaviour, so that typed lookups and handle casts have
// both a right and a wrong type to meet.
class Marker : public Component {};
class OtherMarker : public Component {};

// Compares component by component, so a single axis that is off by eps or more fails the check.
// Both vectors are printed because the failed condition alone would only say false.
void expectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, eps)))
        << a.x << "," << a.y << "," << a.z << " vs " << b.x << "," << b.y << "," << b.z;
}

class SceneGraph : public testing_support::EngineTest {};

TEST_F(SceneGraph, HandlesReadEmptyAfterDestroyAndSurviveSlotReuse) {
    SceneObject& a = SceneObject::create("A");
    Marker& m = a.addComponent<Marker>();
    Ref<SceneObject> objectRef(&a);
    Ref<Marker> markerRef(&m);
    // A handle converts to one of its base type without a cast. Going back down needs as<>(),
    // which checks the real type: Marker gives the same object, OtherMarker gives an empty handle.
    Ref<Component> asComponent = markerRef;
    EXPECT_EQ(objectRef.get(), &a);
    EXPECT_EQ(asComponent.as<Marker>().get(), &m);
    EXPECT_FALSE(asComponent.as<OtherMarker>());

    // The id has to be copied before the destruction, since a must not be touched afterwards.
    ObjectId oldId = a.id();
    Object::destroyImmediate(&a);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(markerRef);
    EXPECT_TRUE(markerRef == nullptr);

    // New objects take the freed slots; the old handles stay empty.
    bool reused = false;
    // Which freed slot is handed out first is left open, so up to eight objects are created until
    // one lands on the old index.
    for (int i = 0; i < 8 && !reused; ++i) reused = SceneObject::create("B").id().index == oldId.index;
    EXPECT_TRUE(reused);
    EXPECT_FALSE(objectRef);
    // The index now belongs to a live object, yet the old id finds nothing. An id must therefore
    // differ in more than its index, or a stale handle would silently point at a stranger.
    EXPECT_FALSE(Ref<SceneObject>::fromId(oldId));
    try {
        (void)markerRef->enabled();
        FAIL() << "dereferencing an empty handle must throw";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "[Ref::get] Empty Ref<(anonymous namespace)::Marker>");
    }
}

// Each row turns one input vector by the given degrees. Rows with two angles tell the orders
// apart: for {90, 90, 0}, x first sends +z to -y and y leaves it there, while y first would end at
// +x.
TEST_F(SceneGraph, EulerAnglesApplyZThenXThenY) {
    struct Case {
        glm::vec3 euler, input, expected;
    } cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
        // z first turns +x to +y; x then tips +y to +z; y then turns +z to +x.
        {{90, 90, 90}, {1, 0, 0}, {1, 0, 0}},
        {{90, 90, 0}, {0, 0, 1}, {0, -1, 0}},
        {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) expectNear(Transform::fromEuler(c.euler) * c.input, c.expected);
}

TEST_F(SceneGraph, EulerRoundTripsThroughQuaternions) {
    // A fixed seed gives the same 200 rotations on each run, so a failure can be repeated.
    Random::seed(7);
    for (int i = 0; i < 200; ++i) {
        // The x angle stays short of 90 degrees either way. At exactly 90 the y and z turns share
        // one axis, and the angles can no longer be told apart.
        glm::vec3 e(Random::range(-89.0f, 89.0f), Random::range(-180.0f, 180.0f),
                    Random::range(-180.0f, 180.0f));
        glm::quat q = Transform::fromEuler(e);
        glm::quat back = Transform::fromEuler(Transform::toEuler(q));
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
        // Comparing its absolute value accepts both.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f);
        glm::vec3 out = Transform::toEuler(q);
        // Angles are reported from 0 up to but not including 360, so a turn of -30 has to be read
        // as 330.
        for (int k = 0; k < 3; ++k) {
            EXPECT_GE(out[k], 0.0f);
            EXPECT_LT(out[k], 360.0f);
        }
    }
    expectNear(Transform::toEuler(Transform::fromEuler({30, 45, 60})), {30, 45, 60}, 1e-3f);
    // At x = 90 only the difference of y and z matters: {90, 50, 30} is the same rotation as {90,
    // 20, 0}. The form with z at zero is the one expected, with a wider tolerance because the
    // angle is poorly determined there.
    expectNear(Transform::toEuler(Transform::fromEuler({90, 20, 0})), {90, 20, 0}, 1e-2f);
}

// Root turns, scales and shifts, Mid only turns and shifts, so a wrong order of these steps in
// either direction gives different coordinates.
TEST_F(SceneGraph, WorldAndLocalRoundTripUnderRotatedScaledParents) {
    SceneObject& root = SceneObject::create("Root");
    root.transform().setLocalPosition({1, 2, 3});
    root.transform().setLocalEulerAngles({0, 90, 0});
    root.transform().setLocalScale({2, 2, 2});
    SceneObject& mid = SceneObject::create("Mid", &root.transform());
    mid.transform().setLocalPosition({0, 0, 1});
    mid.transform().setLocalEulerAngles({0, 0, 90});
    SceneObject& leaf = SceneObject::create("Leaf", &mid.transform());
    leaf.transform().setLocalPosition({1, 0, 0});

    // Root turns +z into +x and doubles: Mid sits at (1,2,3) + 2*(1,0,0).
    expectNear(mid.transform().position(), {3, 2, 3});
    // Mid's z turn maps +x to +y, then the root's scale doubles it.
    expectNear(leaf.transform().position(), {3, 4, 3});
    expectNear(leaf.transform().lossyScale(), {2, 2, 2});

    // Setting a world position has to undo each parent in turn. Taking off Root's shift leaves (9,
    // -6, 4), its turn (-4, -6, 9) and its scale (-2, -3, 4.5); Mid's shift and turn then give the
    // local position (-3, 2, 3.5).
    leaf.transform().setPosition({10, -4, 7});
    expectNear(leaf.transform().position(), {10, -4, 7});
    expectNear(mid.transform().transformPoint(leaf.transform().localPosition()), {10, -4, 7});
    expectNear(mid.transform().inverseTransformPoint({10, -4, 7}), leaf.transform().localPosition());

    glm::quat world = Transform::fromEuler({10, 20, 30});
    leaf.transform().setRotation(world);
    EXPECT_NEAR(std::abs(glm::dot(leaf.transform().rotation(), world)), 1.0f, 1e-5f);
    expectNear(leaf.transform().forward(), world * glm::vec3(0, 0, 1));

    // Re-parenting keeps the world placement by default, and the local one on request.
    glm::vec3 before = leaf.transform().position();
    // With no parent, local and world values coincide, so Root's doubling must move into the
    // leaf's own scale to keep its size.
    leaf.transform().setParent(nullptr);
    expectNear(leaf.transform().position(), before);
    expectNear(leaf.transform().lossyScale(), {2, 2, 2});
    // Passing false leaves the local numbers untouched, so the old world position is now read in
    // Mid's space and the leaf moves in the world.
    leaf.transform().setParent(&mid.transform(), false);
    expectNear(leaf.transform().localScale(), {2, 2, 2});
    expectNear(leaf.transform().localPosition(), before);
}

// A cycle would cut the objects off from the root and make any walk up the parents endless. The
// request is refused before any link changes, which the parent checks after the throw confirm.
TEST_F(SceneGraph, ParentingUnderADescendantThrowsAndChangesNothing) {
    SceneObject& a = SceneObject::create("A");
    SceneObject& b = SceneObject::create("B", &a.transform());
    SceneObject& c = SceneObject::create("C", &b.transform());
    try {
        a.transform().setParent(&c.transform());
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "[Transform::setParent] Cannot parent 'A' under its own descendant 'C'");
    }
    EXPECT_EQ(a.transform().parent(), nullptr);
    EXPECT_EQ(c.transform().parent(), &b.transform());
    EXPECT_THROW(a.transform().setParent(&a.transform()), std::logic_error);
}

TEST_F(SceneGraph, SiblingOrderAndPathLookup) {
    SceneObject& p = SceneObject::create("P");
    SceneObject& a = SceneObject::create("A", &p.transform());
    SceneObject& b = SceneObject::create("B", &p.transform());
    SceneObject& c = SceneObject::create("C", &p.transform());
    SceneObject::create("Hand", &b.transform());
    // The order goes from A, B, C to C, A, B, and then to B, C, A once B is set to index 0.
    c.transform().setAsFirstSibling();
    EXPECT_EQ(&p.transform().child(0), &c.transform());
    EXPECT_EQ(a.transform().siblingIndex(), 1);
    b.transform().setSiblingIndex(0);
    EXPECT_EQ(b.transform().siblingIndex(), 0);
    EXPECT_NE(p.transform().find("B/Hand"), nullptr);
    EXPECT_EQ(p.transform().find("B/Foot"), nullptr);
    // Three children have the indices 0 to 2, so 3 is the first one out of range.
    EXPECT_THROW(p.transform().child(3), std::logic_error);
}

TEST_F(SceneGraph, LookUpsFollowSceneOrderAndActivity) {
    SceneObject& root = SceneObject::create("Root");
    SceneObject& first = SceneObject::create("First", &root.transform());
    SceneObject& hidden = SceneObject::create("Hidden", &root.transform());
    SceneObject& deep = SceneObject::create("Deep", &first.transform());
    Marker& deepMarker = deep.addComponent<Marker>();
    Marker& hiddenMarker = hidden.addComponent<Marker>();
    // Inactive objects are skipped by the searches below unless true is passed, and findWithTag
    // skips them too. The component itself stays attached and is found again after reactivation.
    hidden.setActive(false);
    hidden.setTag("Player");

    EXPECT_EQ(root.getComponentInChildren<Marker>(), &deepMarker);
    EXPECT_EQ(root.getComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root.getComponentsInChildren<Marker>(true).size(), 2u);
    // The search upwards begins at the object itself, so Hidden finds its own marker, as Deep does
    // below.
    EXPECT_EQ(hidden.getComponentInParent<Marker>(true), &hiddenMarker);
    EXPECT_EQ(deep.getComponentInParent<Marker>(), &deepMarker);
    EXPECT_EQ(SceneObject::findObjectOfType<Marker>(), &deepMarker);
    EXPECT_EQ(SceneObject::findObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(SceneObject::findWithTag("Player"), nullptr);
    hidden.setActive(true);
    EXPECT_EQ(SceneObject::findWithTag("Player"), &hidden);
    EXPECT_EQ(SceneObject::findObjectsOfType<Marker>().size(), 2u);
}

TEST_F(SceneGraph, KeepAliveAreaSurvivesUnloadingScenes) {
    Scene& level = engine.createScene("Level");
    // New root objects go into the active scene, so this must come before the creations or
    // unloading Level would not touch them.
    engine.setActiveScene(level);
    SceneObject& keeper = SceneObject::create("Keeper");
    SceneObject& child = SceneObject::create("Child", &keeper.transform());
    SceneObject& doomed = SceneObject::create("Doomed");
    Ref<SceneObject> keeperRef(&keeper), doomedRef(&doomed);

    // A child is refused because it lives with its parent; moving the root takes the child along.
    EXPECT_FALSE(engine.moveToKeepAlive(child));
    EXPECT_TRUE(engine.moveToKeepAlive(keeper));
    EXPECT_TRUE(child.scene().isKeepAlive());
    engine.unloadScene(level);
    EXPECT_TRUE(keeperRef.alive());
    EXPECT_FALSE(doomedRef.alive());
    // The keep-alive scene itself cannot be unloaded, which would defeat its purpose.
    EXPECT_THROW(engine.unloadScene(engine.keepAliveScene()), std::logic_error);
}

TEST_F(SceneGraph, ReparentingUnderAnInactiveParentDeactivates) {
    struct Counter : Component {
        int enables = 0, disables = 0;
        void onEnable() override { ++enables; }
        void onDisable() override { ++disables; }
    };
    SceneObject& off = SceneObject::create("Off");
    off.setActive(false);
    SceneObject& o = SceneObject::create("O");
    // Adding the component to an active object already enables it once. Moving under Off disables
    // it, and leaving Off enables it again, hence one disable and two enables.
    Counter& counter = o.addComponent<Counter>();
    o.transform().setParent(&off.transform());
    EXPECT_FALSE(o.activeInHierarchy());
    EXPECT_EQ(counter.disables, 1);
    o.transform().setParent(nullptr);
    EXPECT_EQ(counter.enables, 2);
}

}  // namespace
