/*
 * Pins down how events travel through the dispatcher: to every listener of a name, to one object's
 * handlers only, or up the parent chain from a sender. Listener components write each call into a
 * journal shared by the fixture, and the tests compare that journal with the exact expected order,
 * so both missing and extra calls show up. Flags on a listener make it change subscriptions, stop
 * an event or throw in the middle of a delivery. The remaining tests cover log output, object
 * lifetime, typed event names and the small extension helpers.
 */
#include "framework/core/Dispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/EventName.h"
#include "framework/core/MorvConstants.h"
#include "framework/core/MorvExtensions.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "support/EngineTest.h"

namespace {

using Morv::Dispatcher;
using Morv::Event;
using Morv::EventHandler;
using Morv::MorvExtensions;
using platform::LogCapture;
using platform::LogLevel;
using platform::SceneObject;

// Records every call as "<name>:<what>" into a shared journal.
class Listener : public platform::Component {
  public:
    // The journal is held by reference, so it has to outlive every call that can reach this
    // listener.
    Listener(std::string name, std::vector<std::string>& journal)
        : name_(std::move(name)), journal_(journal) {}

    // The entry is written before any flag acts, so a call that removes itself or throws is still
    // recorded. A null sender shows as "-": listener a receiving true from nobody writes
    // "a:true@-".
    void onBool(SceneObject* sender, Event<bool>& e) {
        journal_.push_back(name_ + ":" + (e.data() ? "true" : "false") + "@" +
                           (sender ? sender->name() : "-"));
        if (stopHere) e.setStopPropagate(true);
        if (removeSelf) MorvExtensions::removeListener(this, "E", &Listener::onBool);
        if (removeOther) MorvExtensions::removeListener(removeOther, "E", &Listener::onBool);
        if (addNew) MorvExtensions::addListener(addNew, "E", &Listener::onBool);
        // Throwing comes last so that the other flags have already taken effect.
        if (throwHere) throw std::runtime_error("handler failed");
    }
    void onFloat(SceneObject*, Event<float>& e) {
        journal_.push_back(name_ + ":" + std::to_string(e.data()));
    }
    void onOther(SceneObject*, Event<bool>&) { journal_.push_back(name_ + ":other"); }

    bool stopHere = false;
    bool removeSelf = false;
    bool throwHere = false;
    Listener* removeOther = nullptr;
    Listener* addNew = nullptr;

  private:
    std::string name_;
    std::vector<std::string>& journal_;
};

class DispatcherTest : public testing_support::EngineTest {
  protected:
    // The dispatcher exists before a test body runs, because the MorvExtensions helpers take no
    // dispatcher argument and do nothing when there is none.
    DispatcherTest() : dispatcher(SceneObject::create("Dispatcher").addComponent<Dispatcher>()) {}

    // Each listener gets a scene object of the same name, so the part after "@" in a journal entry
    // can be read as the listener that sent the event.
    Listener& listener(const std::string& name, platform::Transform* parent = nullptr) {
        return SceneObject::create(name, parent).addComponent<Listener>(name, journal);
    }

    std::vector<std::string> journal;
    Dispatcher& dispatcher;
};

TEST_F(DispatcherTest, HandlersOfOneListenerRunInOrderAndDuplicatesRunTwice) {
    Listener& a = listener("a");
    auto first = EventHandler<bool>(&a, &Listener::onBool);
    auto second = EventHandler<bool>(&a, &Listener::onOther);
    MorvExtensions::addListener(a, "E", first);
    MorvExtensions::addListener(a, "E", second);
    // The same handler is filed a second time rather than merged, which gives the list first,
    // second, first.
    MorvExtensions::addListener(a, "E", first);
    MorvExtensions::dispatchEvent(a, Event<bool>("E", true));
    EXPECT_EQ(journal, (std::vector<std::string>{"a:true@a", "a:other", "a:true@a"}));

    // One remove takes out the last matching entry and keeps the order of the rest.
    journal.clear();
    // Had the first match been taken out instead, "a:other" would come before "a:false@a", so the
    // order checked below tells the two apart.
    MorvExtensions::removeListener(a, "E", first);
    MorvExtensions::dispatchEvent(a, Event<bool>("E", false));
    EXPECT_EQ(journal, (std::vector<std::string>{"a:false@a", "a:other"}));
}

TEST_F(DispatcherTest, GlobalDispatchVisitsListenersInRegistrationOrderReusingFreedSlots) {
    Listener& a = listener("a");
    Listener& b = listener("b");
    Listener& c = listener("c");
    for (Listener* l : {&a, &b, &c}) MorvExtensions::addListener(l, "E", &Listener::onBool);
    // With a, b and c in slots 0, 1 and 2, this frees slot 1. The later listener d takes it and is
    // therefore called between a and c, not last.
    MorvExtensions::removeListener(&b, "E", &Listener::onBool);
    Listener& d = listener("d");
    MorvExtensions::addListener(&d, "E", &Listener::onBool);
    // The final false asks for global delivery, and the null sender is what puts "@-" in the
    // entries.
    dispatcher.dispatch(nullptr, Event<bool>("E", true), false);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:true@-", "d:true@-", "c:true@-"}));
}

TEST_F(DispatcherTest, HandlersMayRemoveThemselvesAndOthersDuringGlobalDispatch) {
    Listener& a = listener("a");
    Listener& b = listener("b");
    Listener& c = listener("c");
    Listener& late = listener("late");
    for (Listener* l : {&a, &b, &c}) MorvExtensions::addListener(l, "E", &Listener::onBool);
    a.removeSelf = true;  // leaves during its own call
    a.removeOther = &c;   // c is removed before its turn
    a.addNew = &late;     // added during the loop: not visited by this dispatch
    // While a is being called, its own slot 0 and then c's slot 2 are freed, and late moves into
    // slot 2. The loop has not reached that slot yet, so late's absence below shows that new
    // entries are skipped even when they lie ahead.
    dispatcher.dispatch(nullptr, Event<bool>("E", true), false);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:true@-", "b:true@-"}));
    EXPECT_EQ(dispatcher.listenerCount("E"), 2u);  // b and late

    journal.clear();
    a.removeOther = nullptr;
    a.addNew = nullptr;
    // Now b is in slot 1 and late in slot 2. Had late taken slot 0, which was freed first, it
    // would be heard before b.
    dispatcher.dispatch(nullptr, Event<bool>("E", false), false);
    // late took the slot freed last (c's, after b's).
    EXPECT_EQ(journal, (std::vector<std::string>{"b:false@-", "late:false@-"}));
}

TEST_F(DispatcherTest, PayloadMismatchIsLoggedAtAddRemoveAndDeliveryAndChangesNothing) {
    Listener& a = listener("a");
    Listener& b = listener("b");
    MorvExtensions::addListener(&a, "E", &Listener::onBool);
    // The payload type is fixed per listener and event name, not per name alone, so b may hold a
    // float handler for "E" while a holds a bool one.
    MorvExtensions::addListener(&b, "E", &Listener::onFloat);
    // Capturing starts after the two valid subscriptions, so the log holds only what the
    // mismatched calls write.
    LogCapture log;
    MorvExtensions::addListener(&a, "E", &Listener::onFloat);
    MorvExtensions::removeListener(&a, "E", &Listener::onFloat);
    // One global send meets both cases: a's bool entry is logged and passed over, and b still
    // receives 2.5, which std::to_string writes as "2.500000".
    dispatcher.dispatch(nullptr, Event<float>("E", 2.5f), false);
    MorvExtensions::dispatchEvent(a, Event<float>("E", 1.0f), true);
    // Here the mismatch is on the sender itself, which is logged; a mismatch on an ancestor is
    // silent, as AncestorsWithAnotherPayloadTypeAreSkippedSilently checks.
    dispatcher.propagate(&a.sceneObject(), Event<float>("E", 1.0f));
    const std::string tail =
        " Delegate signatures is not matched with method signature! Morv::EventHandler<bool>";
    // Five refused deliveries or changes give five lines, in call order. Each names the bool type
    // that a already holds, not the float that was offered.
    EXPECT_EQ(log.entries(), (std::vector<platform::LogEntry>{
                                 {LogLevel::Info, "[Dispatcher::add<TEventData>]" + tail},
                                 {LogLevel::Info, "[Dispatcher::remove<TEventData>]" + tail},
                                 {LogLevel::Info, "[Dispatcher::dispatch]" + tail},
                                 {LogLevel::Info, "[Dispatcher::dispatch]" + tail},
                                 {LogLevel::Info, "[Dispatcher::propagate]" + tail},
                             }));
    // The other listener still got the float; the bool handler stays and still works.
    EXPECT_EQ(journal, (std::vector<std::string>{"b:2.500000"}));
    journal.clear();
    dispatcher.dispatch(nullptr, Event<bool>("E", true), false);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:true@-"}));
}

TEST_F(DispatcherTest, RemovingTheLastHandlerRemovesTheEventNameAndLaterSendsAreSilent) {
    Listener& a = listener("a");
    MorvExtensions::addListener(&a, "E", &Listener::onBool);
    MorvExtensions::removeListener(&a, "E", &Listener::onBool);
    MorvExtensions::removeListener(&a, "E", &Listener::onBool);  // not listed: nothing changes
    // The name itself must go along with its last handler, not stay behind with an empty list.
    EXPECT_FALSE(dispatcher.hasEvent("E"));
    LogCapture log;
    // Sending a name that nobody listens to is normal, so neither route may log or throw.
    dispatcher.dispatch(nullptr, Event<bool>("E", true), false);
    dispatcher.propagate(&a.sceneObject(), Event<bool>("E", true));
    EXPECT_TRUE(log.entries().empty());
    EXPECT_TRUE(journal.empty());
}

TEST_F(DispatcherTest, LocalDispatchReachesOnlyHandlersOfTheSendersSceneObject) {
    Listener& a = listener("a");
    // A second component on a's object, to show that local delivery goes by object and not by
    // component.
    Listener& sibling = a.sceneObject().addComponent<Listener>("a2", journal);
    Listener& b = listener("b");
    MorvExtensions::addListener(&a, "E", &Listener::onBool);
    MorvExtensions::addListener(&sibling, "E", &Listener::onOther);
    MorvExtensions::addListener(&b, "E", &Listener::onBool);
    // The trailing true limits delivery to the sender's object, so b hears nothing although it
    // listens to the same name.
    MorvExtensions::dispatchEvent(sibling, Event<bool>("E", true), true);
    // Both components of the object share its key; the sender is the object, not the component.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:true@a", "a2:other"}));
}

TEST_F(DispatcherTest, PropagateBubblesUpTheParentChainUntilStopPropagate) {
    Listener& grandparent = listener("grandparent");
    Listener& parent = listener("parent", &grandparent.transform());
    SceneObject& child = SceneObject::create("child", &parent.transform());
    Listener& global = listener("global");
    MorvExtensions::addListener(&grandparent, "E", &Listener::onBool);
    MorvExtensions::addListener(&parent, "E", &Listener::onBool);
    // Filed without a listener, so it falls under the global key. Bubbling visits only the sender
    // and its ancestors and never reaches it, while the global dispatch at the end does.
    dispatcher.add("E", EventHandler<bool>(&global, &Listener::onBool));

    Event<bool> event("E", true);
    // The child has no handler of its own, yet it stays the sender at each step up, which is why
    // both entries end in "@child".
    dispatcher.propagate(&child, event);
    EXPECT_EQ(journal, (std::vector<std::string>{"parent:true@child", "grandparent:true@child"}));

    journal.clear();
    // The parent still gets its own call, since it is the one that sets the flag; only the climb
    // to the grandparent is cut off.
    parent.stopHere = true;
    dispatcher.propagate(&child, Event<bool>("E", false));
    EXPECT_EQ(journal, (std::vector<std::string>{"parent:false@child"}));

    // stopPropagate has no effect on dispatch.
    journal.clear();
    dispatcher.dispatch(nullptr, Event<bool>("E", true), false);
    // The parent still sets its stop flag here, yet parent, grandparent and global are all called.
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(DispatcherTest, PropagateFromTheListeningSenderItselfThenItsAncestors) {
    Listener& parent = listener("parent");
    Listener& child = listener("child", &parent.transform());
    MorvExtensions::addListener(&parent, "E", &Listener::onBool);
    MorvExtensions::addListener(&child, "E", &Listener::onBool);
    // The climb starts at the sender's own object, so the child is heard before its parent.
    MorvExtensions::propagateEvent(child, Event<bool>("E", true));
    EXPECT_EQ(journal, (std::vector<std::string>{"child:true@child", "parent:true@child"}));

    journal.clear();
    child.stopHere = true;
    MorvExtensions::propagateEvent(child, Event<bool>("E", true));
    EXPECT_EQ(journal, (std::vector<std::string>{"child:true@child"}));

    // A lone object without a listener and without a parent: nothing.
    journal.clear();
    // Neither a root without handlers nor a null sender may throw or reach a listener.
    dispatcher.propagate(&SceneObject::create("lone"), Event<bool>("E", true));
    dispatcher.propagate(nullptr, Event<bool>("E", true));
    EXPECT_TRUE(journal.empty());
}

TEST_F(DispatcherTest, AncestorsWithAnotherPayloadTypeAreSkippedSilently) {
    Listener& top = listener("top");
    Listener& middle = listener("middle", &top.transform());
    SceneObject& child = SceneObject::create("child", &middle.transform());
    MorvExtensions::addListener(&top, "E", &Listener::onBool);
    // The float handler sits between the child and top, so the bool event has to pass over it and
    // keep climbing instead of ending there.
    MorvExtensions::addListener(&middle, "E", &Listener::onFloat);
    LogCapture log;
    dispatcher.propagate(&child, Event<bool>("E", true));
    EXPECT_TRUE(log.entries().empty());
    EXPECT_EQ(journal, (std::vector<std::string>{"top:true@child"}));
}

TEST_F(DispatcherTest, AThrowingHandlerEndsTheDeliveryAndLeavesTheDispatcherUsable) {
    Listener& a = listener("a");
    Listener& b = listener("b");
    MorvExtensions::addListener(&a, "E", &Listener::onBool);
    MorvExtensions::addListener(&b, "E", &Listener::onBool);
    a.throwHere = true;
    // The exception passes through the dispatcher to the caller, and b, next in line, is not
    // called.
    EXPECT_THROW(dispatcher.dispatch(nullptr, Event<bool>("E", true), false), std::runtime_error);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:true@-"}));

    journal.clear();
    a.throwHere = false;
    // A full second delivery to both listeners shows that the aborted one left no half-finished
    // state behind.
    dispatcher.dispatch(nullptr, Event<bool>("E", false), false);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:false@-", "b:false@-"}));
}

TEST_F(DispatcherTest, NestedGlobalDispatchFromAHandlerDoesNotDisturbTheOuterOne) {
    Listener& a = listener("a");
    Listener& b = listener("b");
    MorvExtensions::addListener(&a, "E", &Listener::onBool);
    MorvExtensions::addListener(&b, "E", &Listener::onBool);
    int nested = 0;
    // The lambda has no object to be filed under, so it goes under the global key with the
    // dispatcher as its owner. It is registered before a's handler and so runs first, sending "E"
    // from inside the outer loop.
    dispatcher.add("OUTER", EventHandler<int>(dispatcher, [&](SceneObject*, Event<int>&) {
                       ++nested;
                       dispatcher.dispatch(nullptr, Event<bool>("E", true), false);
                   }));
    MorvExtensions::addListener(
        a, "OUTER", EventHandler<int>(a, [&](SceneObject*, Event<int>&) { journal.push_back("a:outer"); }));
    // The outer loop calls the lambda, the nested send runs a and b to the end, and then the outer
    // loop goes on to a's second handler, giving the three entries in that order.
    dispatcher.dispatch(nullptr, Event<int>("OUTER", 1), false);
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:true@-", "b:true@-", "a:outer"}));
}

// The event arrives by reference, so a change to its data is seen by later handlers and by the
// sender.
void freeHandler(SceneObject*, Event<int>& e) {
    e.data() += 1;
}

TEST_F(DispatcherTest, FreeFunctionsAndLambdasAreRemovable) {
    // The handler is kept in a variable because it is needed again for the removal; a free
    // function can be wrapped afresh each time.
    auto lambda = EventHandler<int>(dispatcher, [](SceneObject*, Event<int>& e) { e.data() += 10; });
    dispatcher.add("N", EventHandler<int>(&freeHandler));
    dispatcher.add("N", lambda);
    Event<int> event("N", 0);
    // Starting from 0, the free function adds 1 and the lambda 10, so the event ends at 11.
    dispatcher.dispatch(nullptr, event, false);
    EXPECT_EQ(event.data(), 11);

    // A newly built handler matches the stored one because both wrap the same function. The next
    // send then adds only the lambda's 10, taking 11 to 21.
    dispatcher.remove("N", EventHandler<int>(&freeHandler));
    dispatcher.dispatch(nullptr, event, false);
    EXPECT_EQ(event.data(), 21);
    dispatcher.remove("N", lambda);
    EXPECT_FALSE(dispatcher.hasEvent("N"));
}

TEST_F(DispatcherTest, AHandlerWhoseComponentWasDestroyedIsNotCalled) {
    Listener& a = listener("a");
    // Filed under the global key rather than a's object, so the dispatcher has to notice from the
    // handler's own target that the component is gone. The reference a must not be used after the
    // next line.
    dispatcher.add("E", EventHandler<bool>(&a, &Listener::onBool));
    platform::Object::destroyImmediate(&a.sceneObject());
    dispatcher.dispatch(nullptr, Event<bool>("E", true), false);
    EXPECT_TRUE(journal.empty());
}

TEST_F(DispatcherTest, NothingIsDeliveredToListenersOrOwnersQueuedForDestruction) {
    Listener& keyed = listener("keyed");    // filed under its own object, which is queued
    Listener& owner = listener("owner");    // owns a callable filed under the global key
    Listener& parent = listener("parent");  // an ancestor queued while its child bubbles
    SceneObject& child = SceneObject::create("child", &parent.transform());
    Listener& survivor = listener("survivor");
    MorvExtensions::addListener(&keyed, "E", &Listener::onBool);
    MorvExtensions::addListener(&parent, "E", &Listener::onBool);
    MorvExtensions::addListener(&survivor, "E", &Listener::onBool);
    dispatcher.add(
        "E", EventHandler<bool>(owner, [&](SceneObject*, Event<bool>&) { journal.push_back("owner"); }));
    // destroy only queues: both targets still exist until the next frame, and the dispatcher has
    // to treat them as gone already. The first call queues a whole object, the second just a
    // component.
    platform::Object::destroy(&keyed.sceneObject());
    platform::Object::destroy(&owner);
    dispatcher.dispatch(nullptr, Event<bool>("E", true), false);
    // Sending locally to the queued object itself must not deliver either, so this adds nothing to
    // the journal.
    dispatcher.dispatch(&keyed.sceneObject(), Event<bool>("E", true), true);
    EXPECT_EQ(journal, (std::vector<std::string>{"parent:true@-", "survivor:true@-"}));

    journal.clear();
    platform::Object::destroy(&parent);  // the component only: its object still listens through others
    MorvExtensions::addListener(&child.addComponent<Listener>("child", journal), "E", &Listener::onBool);
    // The child is called first, then the climb passes the parent's object, whose only handler
    // belongs to a queued component and is skipped.
    dispatcher.propagate(&child, Event<bool>("E", false));
    EXPECT_EQ(journal, std::vector<std::string>{"child:false@child"});
    journal.clear();
    // One frame carries out the queued destruction, so the next dispatch runs with the objects
    // really gone.
    frames(1);
    dispatcher.dispatch(nullptr, Event<bool>("E", true), false);
    // The child subscribed after survivor and is therefore called after it.
    EXPECT_EQ(journal, (std::vector<std::string>{"survivor:true@-", "child:true@-"}));
}

TEST_F(DispatcherTest, AnAbsentListenerIsAProgrammingError) {
    auto handler = EventHandler<int>(&freeHandler);
    const SceneObject* none = nullptr;
    // The message is checked as well as the type, which is why this is a try block and not
    // EXPECT_THROW. FAIL returns from the test at once if nothing is thrown.
    try {
        dispatcher.add("N", none, handler);
        FAIL() << "add accepted an absent listener";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "[Dispatcher::add] The listener is absent");
    }
    // The refusal has to come before anything is stored, or the name would be left behind without
    // a listener.
    EXPECT_FALSE(dispatcher.hasEvent("N"));
}

TEST_F(DispatcherTest, ExtensionHelpersDoNothingWithoutADispatcher) {
    Listener& a = listener("a");
    // The fixture's dispatcher reference is dangling from here on, so the rest of the test may go
    // only through the static helpers.
    platform::Object::destroyImmediate(&dispatcher.sceneObject());
    LogCapture log;
    MorvExtensions::addListener(&a, "E", &Listener::onBool);
    MorvExtensions::dispatchEvent(a, Event<bool>("E", true));
    MorvExtensions::propagateEvent(a, Event<bool>("E", true));
    MorvExtensions::removeListener(&a, "E", &Listener::onBool);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(DispatcherTest, SubscriptionsSurviveTheUnloadOfTheScenesTheyWereMadeIn) {
    // Nothing in the fixture moves the dispatcher's object, so being in the keep-alive scene is
    // something the component brings about itself.
    EXPECT_TRUE(dispatcher.sceneObject().scene().isKeepAlive());
    platform::Scene& level = engine.createScene("Level");
    engine.setActiveScene(level);
    Listener& keeper = listener("keeper");
    // The listener has to leave Level before the unload, which would otherwise take it along and
    // leave nobody to hear the event.
    engine.moveToKeepAlive(keeper.sceneObject());
    MorvExtensions::addListener(&keeper, "E", &Listener::onBool);
    engine.unloadScene(level);
    // ASSERT rather than EXPECT, because using the reference below would be invalid if the
    // dispatcher had gone with the scene.
    ASSERT_EQ(Dispatcher::instance(), &dispatcher);
    dispatcher.dispatch(nullptr, Event<bool>("E", true), false);
    EXPECT_EQ(journal, (std::vector<std::string>{"keeper:true@-"}));
}

TEST(EventTest, TextFormNamesThePayloadTypeShortly) {
    EXPECT_EQ(Event<bool>("E", true).toString(), "Event with type of data bool");
    // Morv::ListenerKey loses its namespace in the text, while bool has none to lose.
    EXPECT_EQ(Event<Morv::ListenerKey>("E", Morv::ListenerKey::global()).toString(),
              "Event with type of data ListenerKey");
    Event<float> event("E", 1.0f);
    // A new event starts out free to bubble; a handler has to ask for the stop.
    EXPECT_FALSE(event.stopPropagate());
}

// A typed name is filed and delivered by its text: it meets listeners and senders of the plain string in
// every operation, and leaves nothing behind once its listeners are removed.
TEST_F(DispatcherTest, ATypedNameIsTheSameEventAsItsText) {
    const Morv::EventName<bool> typed{"E"};
    Listener& a = listener("a");
    Listener& b = listener("b");
    SceneObject& child = SceneObject::create("child", &a.transform());
    // Kept so that the same handler can be passed to the removal at the end.
    const EventHandler<bool> bHandler(&b, &Listener::onBool);
    MorvExtensions::addListener(&a, typed, &Listener::onBool);
    MorvExtensions::addListener(b, "E", bHandler);

    // With a typed name the bool that follows is the payload, not the local flag: this is a global
    // send of true, heard by a and b.
    MorvExtensions::dispatchEvent(a, typed, true);
    // The payload false comes first and the local flag true second, so only b hears it.
    dispatcher.dispatch(&b.sceneObject(), typed, false, true);
    dispatcher.propagate(&child, typed, true);
    // The plain string reaches a, which subscribed through the typed name, as well as b.
    MorvExtensions::dispatchEvent(b, Event<bool>("E", false));
    EXPECT_EQ(journal, (std::vector<std::string>{"a:true@a", "b:true@a", "b:false@b", "a:true@child",
                                                 "a:false@b", "b:false@b"}));

    MorvExtensions::removeListener(&a, typed, &Listener::onBool);
    // b subscribed with the plain string and is removed with the typed name, under the key of its
    // scene object, where addListener had filed it.
    dispatcher.remove(typed, Morv::ListenerKey(b.sceneObject()), bHandler);
    EXPECT_FALSE(dispatcher.hasEvent("E"));
}

TEST(MorvConstantsTest, FrameworkEventNames) {
    // Events are filed by their text, so the value is pinned letter for letter: a changed spelling
    // would no longer meet anyone using the plain string.
    EXPECT_EQ(Morv::MorvConstants::Events::SETTINGS_SOUND_STATE_CHANED, "SETTINGS_SOUND_STATE_CHANED");
    EXPECT_EQ(Morv::MorvConstants::Events::ON_JOB_SCENE_CHANGE, "ON_JOB_SCENE_CHANGE");
}

// These helpers need scene objects but no event delivery, so this fixture creates no dispatcher.
class MorvExtensionsTest : public testing_support::EngineTest {};

TEST_F(MorvExtensionsTest, GetOrAddComponentAddsOnlyWhenMissing) {
    std::vector<std::string> journal;
    Listener& a = SceneObject::create("a").addComponent<Listener>("a", journal);
    platform::Transform& transform = MorvExtensions::GetOrAddComponent<platform::Transform>(a);
    EXPECT_EQ(&transform, &a.transform());
    // A type declared inside the test cannot already be on the object, which forces the adding
    // path.
    struct Extra : platform::Component {};
    Extra& added = MorvExtensions::GetOrAddComponent<Extra>(a);
    EXPECT_EQ(&MorvExtensions::GetOrAddComponent<Extra>(a), &added);
    // Transform, Listener and one Extra make three; a second Extra from the repeated call would
    // make four.
    EXPECT_EQ(a.sceneObject().components().size(), 3u);
}

TEST_F(MorvExtensionsTest, RandomStaysWithinBothEnds) {
    for (int i = 0; i < 200; ++i) {
        // Both ends are allowed results, so the checks include equality. Repeated draws make a
        // value outside the range likelier to show.
        const float value = MorvExtensions::random({2.0f, 3.0f});
        EXPECT_GE(value, 2.0f);
        EXPECT_LE(value, 3.0f);
    }
    // With equal ends the result must be exactly that value, so the comparison has no tolerance.
    EXPECT_EQ(MorvExtensions::random({4.0f, 4.0f}), 4.0f);
}

}  // namespace
