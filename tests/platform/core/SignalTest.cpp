/*
 * Checks who gets called by a Signal, and for how long. A connection made with an owner ends when
 * that owner is destroyed, while one made without an owner lasts as long as its ScopedConnection
 * or the signal, whichever goes first. The tests mix emits with destruction, disconnection and
 * exceptions, then read the calls back from a list of strings, counters or captured log lines.
 */
#include "platform/core/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

struct Listener : Component {};

class SignalTest : public testing_support::EngineTest {
  protected:
    // The name given here turns up in the log prefix when a callback throws, as in
    // [Engine::changed].
    Signal<int> signal{"changed"};
    std::vector<std::string> heard;
    Listener& make(const std::string& name) { return SceneObject::create(name).addComponent<Listener>(); }
    // Notes the label and value of each call, so heard shows both who was called and in what
    // order. The returned token is dropped because the owner's lifetime ends the connection.
    void listen(Object& owner, const std::string& name) {
        signal.subscribe(owner, [this, name](int v) { heard.push_back(name + " " + std::to_string(v)); });
    }
};

TEST_F(SignalTest, ACallbackWhoseOwnerWasDestroyedIsNeverCalled) {
    Listener& kept = make("Kept");
    Listener& destroyedNow = make("Now");
    Listener& queued = make("Queued");
    SceneObject& parent = SceneObject::create("Parent");
    Listener& child = SceneObject::create("Child", &parent.transform()).addComponent<Listener>();
    listen(kept, "kept");
    listen(destroyedNow, "now");
    listen(queued, "queued");
    listen(child, "child");
    signal.emit(1);
    Object::destroyImmediate(&destroyedNow);
    Object::destroy(&queued);  // queued: dropped at once, not at the end of the frame
    Object::destroy(&parent);  // takes the child's connection with it
    signal.emit(2);
    // Lets the queued destructions really happen, so the third emit runs with the objects gone and
    // not merely marked.
    frames(1);
    signal.emit(3);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"kept 1", "now 1", "queued 1", "child 1", "kept 2", "kept 3"}));
    // Dead connections are removed from the signal, not just passed over, so only Kept's is
    // counted.
    EXPECT_EQ(signal.size(), 1u);
}

TEST_F(SignalTest, AScopedConnectionEndsWithItsScopeAndMayOutliveTheSignal) {
    int calls = 0;
    {
        ScopedConnection c = signal.subscribe([&](int) { ++calls; });
        EXPECT_TRUE(c.connected());
        signal.emit(1);
    }
    signal.emit(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(signal.size(), 0u);

    // Starts out empty and outside the inner block, so the signal dies first and the connection
    // must notice that by itself.
    ScopedConnection survivor;
    {
        auto shortLived = std::make_unique<Signal<>>();
        survivor = shortLived->subscribe([&] { ++calls; });
        shortLived->emit();
    }
    EXPECT_FALSE(survivor.connected());
    survivor.reset();  // harmless once the signal is gone
    EXPECT_EQ(calls, 2);
}

TEST_F(SignalTest, CallbacksMayConnectAndDisconnectDuringAnEmit) {
    Listener& owner = make("Owner");
    int second = 0;
    int added = 0;
    int secondToken = 0;
    // Holds the connections made inside the callback. Without it each one would end as soon as the
    // callback returned.
    std::vector<ScopedConnection> extra;
    // Captures secondToken by reference because it is only assigned by the next subscribe, after
    // this callback was built.
    signal.subscribe(owner, [&](int) {
        signal.unsubscribe(secondToken);  // removed before its turn: not called by this emit
        extra.push_back(signal.subscribe([&](int) { ++added; }));  // first called by the next emit
    });
    secondToken = signal.subscribe(owner, [&](int) { ++second; });
    signal.emit(1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(added, 0);
    // The second emit calls the connection added by the first and adds another, which waits for a
    // third, so added is 1 and not 2. The second unsubscribe meets a token already removed and
    // does nothing.
    signal.emit(2);
    EXPECT_EQ(added, 1);
}

TEST_F(SignalTest, AThrowingCallbackIsLoggedOnceNamingItsOwnerAndTheOthersStillRun) {
    Listener& thrower = make("Thrower");
    signal.subscribe(thrower, [](int) { throw std::runtime_error("bad"); });
    listen(make("After"), "after");
    Signal<> anonymous{"tick"};
    // This connection has no owner to name and throws something that is not a std::exception, so
    // the log falls back to general wording for both.
    ScopedConnection c = anonymous.subscribe([] { throw 7; });
    // Must exist before the emits, since it gathers the lines logged while it is in place.
    LogCapture capture;
    signal.emit(5);
    anonymous.emit();
    EXPECT_EQ(
        capture.texts(LogLevel::Error),
        (std::vector<std::string>{"[Engine::changed] (anonymous namespace)::Listener on 'Thrower' threw: bad",
                                  "[Engine::tick] A callback threw: a non-standard exception"}));
    EXPECT_EQ(heard, std::vector<std::string>{"after 5"});
}

TEST_F(SignalTest, ApplicationSignalsAreGuardedAndKeepTheirConnections) {
    Listener& owner = make("Pauser");
    int paused = 0;
    Application::paused().subscribe(owner, [](bool) { throw std::runtime_error("no pause"); });
    Application::paused().subscribe(owner, [&](bool) { ++paused; });
    LogCapture capture;
    Application::notifyPause(true);
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(capture.texts(LogLevel::Error),
              std::vector<std::string>{
                  "[Engine::paused] (anonymous namespace)::Listener on 'Pauser' threw: no pause"});
    frames(1);
    // A callback that throws stays connected. The exact count also relies on nothing else being
    // subscribed to this application-wide signal.
    EXPECT_EQ(Application::paused().size(), 2u);
}

}  // namespace
