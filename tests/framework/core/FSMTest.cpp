/*
 * Exercises a state machine component whose states write their enter, exit and update calls into a
 * shared journal. A test adds the machine to an object, steps a frame so that it initializes and
 * enters its first state, then drives it by switching, pushing, popping or restarting. The journal
 * shows which transitions really ran, and the captured log shows which were refused.
 */
#include "framework/core/FSM.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/State.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "support/EngineTest.h"

namespace fsm_test {

using platform::LogCapture;
using platform::LogEntry;
using platform::LogLevel;

// Journals enter, exit and update as "<name>+", "<name>-", "<name>~".
class JournalState : public Morv::AI::State {
  public:
    JournalState(int id, Morv::AI::IFSM& owner, std::string name, std::vector<std::string>& journal)
        : State(id, owner), name_(std::move(name)), journal_(journal) {}
    void onEnter() override { journal_.push_back(name_ + "+"); }
    void onExit() override { journal_.push_back(name_ + "-"); }
    void onUpdate() override { journal_.push_back(name_ + "~"); }

  private:
    std::string name_;
    std::vector<std::string>& journal_;
};
// Adds no behaviour; the separate type exists so that log messages naming a state's class have a
// distinct name to show.
class IdleAI : public JournalState {
    using JournalState::JournalState;
};

class Machine : public Morv::AI::FSM {
  public:
    // An `initial` of -1 means no preset, which leaves the choice of the first state to the
    // machine.
    explicit Machine(std::vector<std::string>& journal, int initial = -1)
        : journal_(journal), initial_(initial) {}
    std::vector<std::string>& journal_;
    int initial_;

  protected:
    void onInitialize() override {
        addStates({std::make_shared<IdleAI>(0, *this, "idle", journal_),
                   std::make_shared<JournalState>(1, *this, "run", journal_),
                   std::make_shared<JournalState>(2, *this, "jump", journal_)});
        // Must follow addStates: the value is checked against the number of states present, so it
        // would be out of range on an empty list.
        if (initial_ >= 0) setInitialState(initial_);
    }
};

class FSMTest : public testing_support::EngineTest {
  protected:
    Machine& machine(int initial = -1) {
        // Only adds the component. Its states do not exist until a frame has run, so most tests
        // call frames(1) next.
        return platform::SceneObject::create("Runner").addComponent<Machine>(journal, initial);
    }
    std::vector<std::string> journal;
};

TEST_F(FSMTest, StartsInTheFirstStateWithAWarningWhenNoneIsPreset) {
    LogCapture log;
    Machine& m = machine();
    frames(1);
    EXPECT_TRUE(m.isInitialized());
    EXPECT_EQ(m.activeState()->stateID(), 0);
    // One frame both enters the state and updates it.
    EXPECT_EQ(journal, (std::vector<std::string>{"idle+", "idle~"}));
    EXPECT_EQ(log.entries(),
              (std::vector<LogEntry>{
                  {LogLevel::Warning,
                   "[FSM::runFSM] Initial state is not assigned. First state will be initialized "
                   "automatically."}}));
}

TEST_F(FSMTest, APresetInitialStateIsEnteredOnceAtStart) {
    LogCapture log;
    machine(2);
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"jump+", "jump~"}));
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(FSMTest, SwitchingToTheCurrentStateLogsItsClassAndReentersNothing) {
    Machine& m = machine(0);
    frames(1);
    journal.clear();
    LogCapture log;
    m.switchState(0);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"FSM::changeState Already same state: IdleAI"}));

    m.switchState(7);  // no such state: nothing changes
    m.switchState(1);
    // The switch to 7 left no trace: idle exits just once, for the valid switch to 1.
    EXPECT_EQ(journal, (std::vector<std::string>{"idle-", "run+"}));
    // A switch replaces the top entry; only push makes the stack grow.
    EXPECT_EQ(m.stack().size(), 1u);
}

TEST_F(FSMTest, PushThenPopReentersTheLowerStateAndTheLastCannotBePopped) {
    Machine& m = machine(0);
    frames(1);
    journal.clear();
    m.push(1);
    m.pop();
    // push makes the lower state exit although it stays on the stack, and pop enters it afresh.
    EXPECT_EQ(journal, (std::vector<std::string>{"idle-", "run+", "run-", "idle+"}));
    LogCapture log;
    m.pop();
    EXPECT_EQ(m.activeState()->stateID(), 0);
    EXPECT_EQ(
        log.entries(),
        (std::vector<LogEntry>{{LogLevel::Warning, "[FSM::runFSM] Last state of stack cannot be removed."}}));
}

TEST_F(FSMTest, PushingAnUnknownStateIsRefusedAndLeavesTheStackAlone) {
    Machine& m = machine(0);
    frames(1);
    journal.clear();
    LogCapture log;
    m.push(7);
    m.push(-1);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(m.stack().size(), 1u);
    EXPECT_EQ(m.activeState()->stateID(), 0);
    EXPECT_EQ(log.entries(), (std::vector<LogEntry>{{LogLevel::Info, "FSM::push No state with ID 7."},
                                                    {LogLevel::Info, "FSM::push No state with ID -1."}}));
    // The refused pushes left no empty entry behind: one pop is still refused, a real push still works.
    m.pop();
    EXPECT_EQ(m.activeState()->stateID(), 0);
    m.push(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"idle-", "jump+"}));
}

TEST_F(FSMTest, RemoveStatesOutOfRangeThrowsWithTheCountsAndRemovesNothing) {
    Machine& m = machine(0);
    frames(1);
    struct Case {
        int index;
        int count;
        const char* message;
    };
    // A range is accepted when index and count are not negative and index + count is at most 3. So
    // {2, 2} fails with 4, and {4, 0} fails although it would remove nothing.
    const Case cases[] = {
        {-1, 1, "[FSM::removeStates] Out of index array! List count: 3 Index: -1 Count: 1"},
        {2, 2, "[FSM::removeStates] Out of index array! List count: 3 Index: 2 Count: 2"},
        {0, -1, "[FSM::removeStates] Out of index array! List count: 3 Index: 0 Count: -1"},
        {4, 0, "[FSM::removeStates] Out of index array! List count: 3 Index: 4 Count: 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            m.removeStates(c.index, c.count);
            // ADD_FAILURE, unlike FAIL, lets the remaining cases run.
            ADD_FAILURE() << "no exception";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_EQ(m.states().size(), 3u);
    }
    m.removeStates(3, 0);  // an empty range at the end is in range
    m.removeStates(1, 2);
    ASSERT_EQ(m.states().size(), 1u);
    EXPECT_EQ(m.states()[0]->stateID(), 0);
}

TEST_F(FSMTest, DisabledMachineRefusesTransitionsAndResumesWithoutReentering) {
    Machine& m = machine(0);
    frames(1);
    LogCapture log;
    m.setEnabled(false);
    // Cleared after disabling, so only the refused calls and the idle frame could write to the
    // journal.
    journal.clear();
    m.push(1);
    m.pop();
    m.switchState(1);
    frames(1);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(log.texts(),
              (std::vector<std::string>{"FSM::push SM is not active yet!", "FSM::pop SM is not active yet!",
                                        "FSM::switchState SM is not active yet!"}));
    log.clear();
    m.setEnabled(true);
    // Enabling attempts a push of its own, which is refused because the machine does not count as
    // active yet. That keeps the stack at one entry, and idle goes on updating without a second
    // enter.
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"FSM::push SM is not active yet!"}));
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"idle~"}));
    EXPECT_EQ(m.stack().size(), 1u);
}

TEST_F(FSMTest, OnInitilizedSwitchingToTheFirstStateOnlyLogs) {
    Machine& m = machine();
    m.onInitilized = [&m] { m.switchState(0); };
    LogCapture log;
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"idle+", "idle~"}));
    // The callback runs when state 0 has already been entered, so its switch is a repeat. back()
    // is used because the warning about the missing initial state is logged first.
    EXPECT_EQ(log.texts().back(), "FSM::changeState Already same state: IdleAI");
}

TEST_F(FSMTest, SwitchBeforeStatesExistIsRefused) {
    Machine& m = machine();
    LogCapture log;
    // No frame has run, so the state list is still empty and even a valid ID is refused.
    m.switchState(1);
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"FSM::changeState States is not initialized yet."}));
}

TEST_F(FSMTest, SetInitialStateOutOfRangeThrowsWithTheCounts) {
    Machine& m = machine(0);
    frames(1);
    // The values just outside the valid range of 0 to 2.
    for (int bad : {-1, 3}) {
        try {
            m.setInitialState(bad);
            FAIL() << bad;
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()),
                      "[FSM:setInitialState] Out of index array! List count: 3 Current Index: " +
                          std::to_string(bad));
        }
    }
}

TEST_F(FSMTest, RestartLeavesTheCurrentStateAndEntersTheInitialOne) {
    Machine& m = machine(1);
    frames(1);
    m.switchState(2);
    journal.clear();
    m.restart();
    // Restart returns to the preset state 1, not to the first in the list, and the state being
    // left gets its exit call.
    EXPECT_EQ(journal, (std::vector<std::string>{"jump-", "run+"}));
    EXPECT_EQ(m.activeState()->stateID(), 1);
}

TEST_F(FSMTest, AMachineWithoutOnInitializeFailsAtStart) {
    struct Bare : Morv::AI::FSM {};
    platform::SceneObject::create("Bare").addComponent<Bare>();
    LogCapture log;
    frames(1);
    ASSERT_EQ(log.entries().size(), 1u);
    // Searched for within the entry, which may hold more than this message. The failure arrives as
    // a log entry and does not escape from frames.
    EXPECT_NE(log.entries()[0].text.find("[FSM::onInitialize] onInitialize method MUST be overrided!"),
              std::string::npos);
}

TEST_F(FSMTest, StatesReachTheirOwnersComponents) {
    Machine& m = machine(0);
    frames(1);
    EXPECT_EQ(m.getComponent<Machine>(), &m);
    m.removeStates(1, 2);
    EXPECT_EQ(m.states().size(), 1u);
    // Removal by pointer also works for the state the machine is currently in, and may leave the
    // list empty.
    m.removeState(m.states().front());
    EXPECT_TRUE(m.states().empty());
}

}  // namespace fsm_test
