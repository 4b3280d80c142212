/*
 * Runs the engine a frame at a time and compares the hooks it calls with an exact expected
 * sequence. Probe components write their calls to one shared list, and take() hands that list over
 * and empties it, so each comparison covers the calls since the last take. Within a frame the
 * order is start, update, lateUpdate, fixedUpdate, then the destruction of what was queued. Steps
 * of 0.001 s are too short for a fixed step and keep fixedUpdate out of the expected lists; steps
 * of 0.02 s bring one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

// One list for all components, because the order between different components is what the tests
// compare.
std::vector<std::string> g_calls;

// Records every hook under its label. It overrides all the per-frame hooks, so a Probe shows up in
// each phase of the frame it takes part in.
class Probe : public Component {
  public:
    explicit Probe(std::string label) : label_(std::move(label)) {}
    void awake() override { g_calls.push_back(label_ + ".awake"); }
    void onEnable() override { g_calls.push_back(label_ + ".onEnable"); }
    void start() override { g_calls.push_back(label_ + ".start"); }
    void update() override {
        g_calls.push_back(label_ + ".update");
        // The callback runs last, after the call is on record, because tests use it to throw or to
        // destroy the probe's own object.
        if (onUpdate) onUpdate();
    }
    void lateUpdate() override { g_calls.push_back(label_ + ".lateUpdate"); }
    void fixedUpdate() override { g_calls.push_back(label_ + ".fixedUpdate"); }
    void onDisable() override { g_calls.push_back(label_ + ".onDisable"); }
    void onDestroy() override { g_calls.push_back(label_ + ".onDestroy"); }
    // Empty unless a test sets it, in which case it runs on every update until it is cleared.
    std::function<void()> onUpdate;

  private:
    std::string label_;
};

class Lifecycle : public testing_support::EngineTest {
  protected:
    // The list outlives a test, so calls left by the one before are dropped here.
    void SetUp() override { g_calls.clear(); }
    std::vector<std::string> take() { return std::exchange(g_calls, {}); }
};

using Calls = std::vector<std::string>;

TEST_F(Lifecycle, AwakeAndEnableRunInsideAddThenStartBeforeFirstUpdate) {
    SceneObject& o = SceneObject::create("A");
    o.addComponent<Probe>("a");
    EXPECT_EQ(take(), (Calls{"a.awake", "a.onEnable"}));
    engine.step(0.02f);
    // 0.02 s is exactly one fixed step. The second frame below has the same calls without start,
    // which runs once.
    EXPECT_EQ(take(), (Calls{"a.start", "a.update", "a.lateUpdate", "a.fixedUpdate"}));
    engine.step(0.02f);
    EXPECT_EQ(take(), (Calls{"a.update", "a.lateUpdate", "a.fixedUpdate"}));
}

TEST_F(Lifecycle, ObjectCreatedInsideUpdateStartsNextFrame) {
    SceneObject& o = SceneObject::create("A");
    Probe& a = o.addComponent<Probe>("a");
    engine.step(0.001f);
    take();
    a.onUpdate = [&] {
        // Cleared on the first run, so that B is made once and the next frame has no further
        // creation in it.
        a.onUpdate = nullptr;
        SceneObject::create("B").addComponent<Probe>("b");
    };
    engine.step(0.001f);
    // B wakes in the middle of A's update, but its start and its per-frame hooks wait: even
    // lateUpdate of this same frame leaves it out.
    EXPECT_EQ(take(), (Calls{"a.update", "b.awake", "b.onEnable", "a.lateUpdate"}));
    engine.step(0.001f);
    // All starts come before the first update, so b.start precedes a.update although A is older.
    EXPECT_EQ(take(), (Calls{"b.start", "a.update", "b.update", "a.lateUpdate", "b.lateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectsWakeWhenAnAncestorActivates) {
    SceneObject& parent = SceneObject::create("P");
    parent.setActive(false);
    SceneObject& child = SceneObject::create("C", &parent.transform());
    Probe& probe = child.addComponent<Probe>("c");
    // Under an inactive parent even awake is held back, although the child's own flag is on.
    EXPECT_TRUE(take().empty());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());

    parent.setActive(true);
    EXPECT_EQ(take(), (Calls{"c.awake", "c.onEnable"}));
    parent.setActive(false);
    // Awake is not repeated on later activations; from here on only onEnable and onDisable
    // alternate.
    EXPECT_EQ(take(), (Calls{"c.onDisable"}));
    // The component is already off through its parent, so switching its own flag off calls no
    // second onDisable. Both conditions have to hold again before onEnable comes.
    probe.setEnabled(false);
    parent.setActive(true);
    EXPECT_TRUE(take().empty()) << "a disabled component gets no onEnable";
    probe.setEnabled(true);
    EXPECT_EQ(take(), (Calls{"c.onEnable"}));
    probe.setEnabled(false);
    EXPECT_EQ(take(), (Calls{"c.onDisable"}));
}

TEST_F(Lifecycle, DisabledComponentIsNotUpdatedAndStartsWhenEnabled) {
    SceneObject& o = SceneObject::create("A");
    Probe& a = o.addComponent<Probe>("a");
    // Switched off before the first frame, so start has not run yet; it stays due until the
    // component is enabled.
    a.setEnabled(false);
    take();
    engine.step(0.001f);
    EXPECT_TRUE(take().empty());
    a.setEnabled(true);
    engine.step(0.001f);
    EXPECT_EQ(take(), (Calls{"a.onEnable", "a.start", "a.update", "a.lateUpdate"}));
}

TEST_F(Lifecycle, DestroyRunsDisableThenDestroyOnceAtEndOfFrame) {
    SceneObject& parent = SceneObject::create("P");
    parent.addComponent<Probe>("p");
    SceneObject& child = SceneObject::create("C", &parent.transform());
    child.addComponent<Probe>("c");
    Ref<SceneObject> parentRef(&parent), childRef(&child);
    engine.step(0.001f);
    take();

    Object::destroy(&parent);
    // Queuing the same object twice must not run its hooks twice.
    Object::destroy(&parent);
    EXPECT_TRUE(parentRef.alive()) << "destroy waits for the end of the frame";
    engine.step(0.001f);
    Calls calls = take();
    // The last four calls show the order across the tree: parent and child are both disabled
    // before either gets onDestroy, and the parent comes first in each pair.
    Calls tail(calls.end() - 4, calls.end());
    EXPECT_EQ(tail, (Calls{"p.onDisable", "c.onDisable", "p.onDestroy", "c.onDestroy"}));
    EXPECT_FALSE(parentRef.alive());
    EXPECT_FALSE(childRef.alive());
    // A further frame shows that nothing of the destroyed tree is left to be called.
    engine.step(0.001f);
    EXPECT_TRUE(take().empty());
}

TEST_F(Lifecycle, AnObjectQueuedForDestructionIsGoneForTheRestOfItsFrame) {
    struct Marker : Component {};
    // The type is local to this test, so a search by type can find no other object than B.
    SceneObject& a = SceneObject::create("A");
    Probe& pa = a.addComponent<Probe>("a");
    SceneObject& b = SceneObject::create("B");
    b.setTag("Doomed");
    Probe& pb = b.addComponent<Probe>("b");
    b.addComponent<Marker>();
    SceneObject& child = SceneObject::create("Kid", &b.transform());
    SceneObject& elsewhere = SceneObject::create("Elsewhere");
    engine.step(0.02f);
    take();

    bool once = true;
    pa.onUpdate = [&] {
        // Lets the body run on the first update only, since the objects it refers to are gone
        // after that frame.
        if (!std::exchange(once, false)) return;
        Object::destroy(&b);
        // The mark reaches the object's components and children at once, while their memory stays
        // until the end of the frame.
        EXPECT_TRUE(b.isDestroying() && pb.isDestroying() && child.isDestroying());
        EXPECT_FALSE(pb.isActiveAndEnabled());
        EXPECT_EQ(SceneObject::findWithTag("Doomed"), nullptr);
        EXPECT_EQ(SceneObject::findObjectOfType<Marker>(), nullptr);
        EXPECT_EQ(b.transform().find("Kid"), nullptr);
        // Re-enabling changes nothing; a child made under it, or moved out of it, still goes with it.
        pb.setEnabled(false);
        pb.setEnabled(true);
        SceneObject& late = SceneObject::create("Late", &b.transform());
        EXPECT_TRUE(late.isDestroying());
        // Moving the child to a living parent does not save it: after the frame elsewhere has no
        // children.
        child.transform().setParent(&elsewhere.transform());
    };
    Ref<SceneObject> childRef(&child);
    engine.step(0.02f);
    // b.onDisable falls between A's update and lateUpdate because destroy() calls it at once. B
    // gets no update, lateUpdate or fixedUpdate in this frame, switching it off and on adds no
    // calls, and its onDestroy comes after the fixed step.
    EXPECT_EQ(take(), (Calls{"a.update", "b.onDisable", "a.lateUpdate", "a.fixedUpdate", "b.onDestroy"}));
    EXPECT_FALSE(childRef.alive());
    EXPECT_EQ(elsewhere.childCount(), 0);
    EXPECT_FALSE(a.isDestroying());
}

TEST_F(Lifecycle, DestroyImmediateOfOneComponentLeavesTheObject) {
    SceneObject& o = SceneObject::create("A");
    Probe& a = o.addComponent<Probe>("a");
    Probe& b = o.addComponent<Probe>("b");
    Ref<Probe> aRef(&a);
    take();
    Object::destroyImmediate(&a);
    // There is no wait for the end of a frame: both hooks have run by the time destroyImmediate
    // returns, and the reference is dead.
    EXPECT_EQ(take(), (Calls{"a.onDisable", "a.onDestroy"}));
    EXPECT_FALSE(aRef.alive());
    EXPECT_EQ(o.getComponent<Probe>(), &b);
    // A SceneObject cannot be without its Transform, so both ways of destroying one are refused
    // with an exception.
    EXPECT_THROW(Object::destroyImmediate(&o.transform()), std::logic_error);
    // Written out as try and catch because the message is checked too; the failure after the call
    // reports a missing exception.
    try {
        Object::destroy(&o.transform());
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "[Object::destroy] A Transform cannot be destroyed; destroy its SceneObject");
    }
    EXPECT_NO_THROW(engine.step(0.001f)) << "nothing was left queued";
    EXPECT_EQ(o.getComponent<Probe>(), &b);
}

TEST_F(Lifecycle, InactiveNeverAwokenComponentGetsNoDestroyHooks) {
    SceneObject& o = SceneObject::create("A");
    o.setActive(false);
    o.addComponent<Probe>("a");
    // Hooks come in pairs: without an awake and onEnable before it, the component gets neither
    // onDisable nor onDestroy.
    Object::destroyImmediate(&o);
    EXPECT_TRUE(take().empty());
}

TEST_F(Lifecycle, ComponentMayDestroyItsOwnObjectFromUpdate) {
    SceneObject& o = SceneObject::create("A");
    Probe& a = o.addComponent<Probe>("a");
    Ref<SceneObject> ref(&o);
    // The object goes while the engine is in the middle of calling one of its components.
    a.onUpdate = [&] { Object::destroyImmediate(&a.sceneObject()); };
    engine.step(0.001f);
    EXPECT_FALSE(ref.alive());
    Calls calls = take();
    // onDestroy is the last call, so the frame did not go on to lateUpdate on the destroyed
    // component.
    EXPECT_EQ(calls.back(), "a.onDestroy");
}

TEST_F(Lifecycle, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    LogCapture capture;
    SceneObject& o = SceneObject::create("Thrower");
    Probe& a = o.addComponent<Probe>("a");
    SceneObject::create("Other").addComponent<Probe>("b");
    a.onUpdate = [] { throw std::runtime_error("boom"); };
    engine.step(0.001f);
    EXPECT_TRUE(capture.contains(LogLevel::Error,
                                 "[Engine::update] (anonymous namespace)::Probe on 'Thrower' threw: boom"))
        << ::testing::PrintToString(capture.texts());
    Calls calls = take();
    // B was added after the component that throws, so its update shows that the exception did not
    // end the update pass.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "b.update"), calls.end());
}

TEST_F(Lifecycle, FixedStepsFollowGameTime) {
    SceneObject::create("A").addComponent<Probe>("a");
    take();
    engine.step(0.05f);  // two fixed steps of 0.02, 0.01 carried over
    Calls calls = take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.fixedUpdate"), 2);
    // The 0.01 s carried over and this 0.01 s together make one whole fixed step.
    engine.step(0.01f);
    calls = take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.fixedUpdate"), 1);
    // With a scale of 0 game time stands still, so 0.1 s of real time, enough for five steps,
    // brings none.
    Time::setTimeScale(0.0f);
    engine.step(0.1f);
    calls = take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.fixedUpdate"), 0);
}

TEST_F(Lifecycle, ClocksAndTimeScale) {
    Time::setTimeScale(0.5f);
    // At half scale 0.1 s of real time is 0.05 s of game time.
    engine.step(0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::time(), 0.05f);
    EXPECT_FLOAT_EQ(Time::realTime(), 0.1f);
    EXPECT_EQ(Time::frameCount(), 1);
    engine.step(2.0f);  // clamped to the maximum delta for game time, not for real time
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 3.0f);
    // Real time takes the whole frame, 0.1 + 2.0, though the delta reported above was cut to a
    // third of a second.
    EXPECT_FLOAT_EQ(Time::realTime(), 2.1f);
    EXPECT_THROW(Time::setTimeScale(-1.0f), std::logic_error);
}

// Components that have only some of the per-frame hooks: each hook still runs in the order the components
// became active, those without it are left out, and a component switched off and on again takes its turn
// after the others.
struct UpdateOnly : Component {
    explicit UpdateOnly(std::string label) : label(std::move(label)) {}
    void update() override { g_calls.push_back(label + ".update"); }
    std::string label;
};
struct LateOnly : Component {
    explicit LateOnly(std::string label) : label(std::move(label)) {}
    void lateUpdate() override { g_calls.push_back(label + ".lateUpdate"); }
    std::string label;
};
// Has no per-frame hook at all but is still an active component, so it tests that the engine
// counts it without calling it.
struct NoHooks : Component {
    int enables = 0;
    void onEnable() override { ++enables; }
};

TEST_F(Lifecycle, EachPerFrameHookRunsInActivationOrderOnTheComponentsThatHaveIt) {
    SceneObject& a = SceneObject::create("a");
    a.addComponent<UpdateOnly>("a");
    NoHooks& quiet = a.addComponent<NoHooks>();
    SceneObject& b = SceneObject::create("b");
    b.addComponent<Probe>("b");
    SceneObject& c = SceneObject::create("c");
    // The two components on this object have different hooks, so each phase must pick out its own.
    c.addComponent<LateOnly>("c");
    c.addComponent<UpdateOnly>("c");
    take();
    frames(1, 0.02f);
    // b.start appears alone at the front because Probe is the one type here that overrides start.
    // In each phase the order is a, b, c with the components that lack the hook left out.
    EXPECT_EQ(take(), (Calls{"b.start", "a.update", "b.update", "c.update", "b.lateUpdate", "c.lateUpdate",
                             "b.fixedUpdate"}));
    frames(2, 0.02f);
    EXPECT_EQ(take(),
              (Calls{"a.update", "b.update", "c.update", "b.lateUpdate", "c.lateUpdate", "b.fixedUpdate",
                     "a.update", "b.update", "c.update", "b.lateUpdate", "c.lateUpdate", "b.fixedUpdate"}));

    // Going off and on moves a's components behind those of b and c, although the object was
    // created first.
    a.setActive(false);
    a.setActive(true);
    quiet.setEnabled(false);
    quiet.setEnabled(true);
    // Once when added, once with its object and once by its own flag.
    EXPECT_EQ(quiet.enables, 3);
    // Two components on a, one on b and two on c.
    EXPECT_EQ(engine.activeComponentCount(), 5u);
    frames(1, 0.02f);
    EXPECT_EQ(take(),
              (Calls{"b.update", "c.update", "a.update", "b.lateUpdate", "c.lateUpdate", "b.fixedUpdate"}));
}

// Switching off and destroying thousands of components in one frame leaves the others running in order.
TEST_F(Lifecycle, ARowSwitchedOffAndDestroyedAtOnceLeavesTheRestInOrder) {
    // Plain pointers are kept; those to destroyed objects must not be used after the next frame.
    // row[0] is merely switched off, so it can be switched on again later.
    std::vector<SceneObject*> row;
    for (int i = 0; i < 3000; ++i) {
        std::string name = "n";
        name += std::to_string(i);
        SceneObject& o = SceneObject::create(name);
        o.addComponent<UpdateOnly>(std::to_string(i));
        o.addComponent<NoHooks>();
        row.push_back(&o);
    }
    frames(1);
    take();
    for (int i = 0; i < 3000; ++i) {
        if (i % 3 == 0) row[i]->setActive(false);
        if (i % 3 == 1) Object::destroy(row[i]);
    }
    // A third of the 3000 objects is switched off and a third is queued for destruction. The 1000
    // left have two components each, and the count is right before a frame has run.
    EXPECT_EQ(engine.activeComponentCount(), 2000u);
    frames(1);
    Calls expected;
    // The objects left are 2, 5, 8 and so on, still in the order in which they were added.
    for (int i = 2; i < 3000; i += 3) expected.push_back(std::to_string(i) + ".update");
    EXPECT_EQ(take(), expected);
    EXPECT_EQ(engine.activeComponentCount(), 2000u);
    row[0]->setActive(true);
    frames(1);
    // Reactivated, object 0 is updated after all the others, not in its old place at the front.
    expected.push_back("0.update");
    EXPECT_EQ(take(), expected);
}

}  // namespace
