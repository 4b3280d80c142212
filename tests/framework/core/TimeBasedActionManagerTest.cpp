/*
 * Drives a manager of timed jobs through screen announcements. An event sent by the dispatcher
 * makes the manager queue the jobs of that screen whose condition holds, and the front one is
 * handed to its handler; calling the "done" it receives lets the next one out. For one-time and
 * level-based jobs a value is also stored in the preferences under a key made from the job, and
 * that value keeps them from repeating. The fixture points the preferences at a temporary folder,
 * so values stored elsewhere do not affect the outcome.
 */
#include "framework/core/TimeBasedActionManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/Dispatcher.h"
#include "framework/core/MorvConstants.h"
#include "framework/utility/Utils.h"
#include "platform/core/SceneObject.h"
#include "platform/device/NetworkReachability.h"
#include "platform/storage/PersistentData.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/TempDir.h"
#include "support/EngineTest.h"

namespace timed_jobs_test {

using Job = Morv::TimeBasedActionManager::Job;
using Type = Morv::TimeBasedActionManager::Condition::Type;
using OneTime = Morv::TimeBasedActionManager::Condition::OneTimeConditions;
using Frequency = Morv::TimeBasedActionManager::Condition::FrequencyConditions;
using Morv::JobScene;
using platform::Preferences;

class TimeBasedActionManagerTest : public testing_support::EngineTest {
  protected:
    TimeBasedActionManagerTest() {
        previousPath_ = platform::PersistentData::path();
        // The path has to change before reload(), or values from the previous location could mark
        // jobs as completed.
        platform::PersistentData::setPath(dir_.path());
        Preferences::reload();
        // The dispatcher is made first because the manager listens for announcements through it.
        platform::SceneObject::create("Dispatcher").addComponent<Morv::Dispatcher>();
        manager = &platform::SceneObject::create("Jobs").addComponent<Morv::TimeBasedActionManager>();
    }
    ~TimeBasedActionManagerTest() override {
        // The probe, the path and the preferences are static state that outlives the fixture, so
        // they are put back. This body runs before dir_ is destroyed, so the path no longer points
        // into the folder by then.
        platform::NetworkReachability::setProbe(nullptr);
        platform::PersistentData::setPath(previousPath_);
        Preferences::reload();
    }

    // A job that journals its key when handed out, and calls "done" at once when autoDone.
    std::shared_ptr<Job> job(const std::string& key, JobScene scene, Type type,
                             OneTime oneTime = OneTime::NONE, Frequency frequency = Frequency::NONE,
                             bool autoDone = true) {
        auto j = std::make_shared<Job>();
        j->jobKey = key;
        j->jobScene = scene;
        j->condition.conditionType = type;
        j->condition.oneTimeCondition = oneTime;
        j->condition.frequencyCondition = frequency;
        // The handler writes to handedOut and pendingDone through `this`. connections_ is declared
        // after both, so it is destroyed before them.
        connections_.push_back(
            j->onJobComplete.subscribe([this, key, autoDone](const std::function<void()>& done) {
                handedOut.push_back(key);
                if (autoDone)
                    done();
                else
                    pendingDone = done;
            }));
        // The order of the job() calls is the order in the manager's list, which the expected
        // hand-out orders rely on.
        manager->jobs.push_back(j);
        return j;
    }
    void announce(JobScene scene) {
        Morv::Dispatcher::instance()->dispatch(
            nullptr, Morv::Event<JobScene>(Morv::MorvConstants::Events::ON_JOB_SCENE_CHANGE, scene), false);
    }

    Morv::TimeBasedActionManager* manager = nullptr;
    std::vector<std::string> handedOut;
    // Holds the "done" of the latest job made with autoDone off, so a test decides when the queue
    // moves on.
    std::function<void()> pendingDone;

  private:
    storage_test::TempDir dir_;
    std::string previousPath_;
    std::vector<platform::ScopedConnection> connections_;  // the jobs' completions, for this test only
};

TEST_F(TimeBasedActionManagerTest, StoredKeysFollowTheConditionNames) {
    struct Case {
        Type type;
        OneTime oneTime;
        Frequency frequency;
        const char* key;
    } cases[] = {
        {Type::ONE_TIME, OneTime::MIN_LEVEL, Frequency::LEVEL_BASED,
         "TimeBasedAction_key_???ONE_TIMEMIN_LEVEL"},
        {Type::ONE_TIME, OneTime::PLAY_TIME, Frequency::NONE, "TimeBasedAction_key_???ONE_TIMEPLAY_TIME"},
        {Type::FREQUENCY, OneTime::MIN_LEVEL, Frequency::LEVEL_BASED,
         "TimeBasedAction_key_???FREQUENCYLEVEL_BASED"},
        {Type::FREQUENCY, OneTime::NONE, Frequency::AFTER_DAYS, "TimeBasedAction_key_???FREQUENCYAFTER_DAYS"},
        {Type::NONE, OneTime::MIN_LEVEL, Frequency::LEVEL_BASED, "TimeBasedAction_key_???NONE"},
    };
    for (const Case& c : cases) {
        Job j;
        j.condition.conditionType = c.type;
        j.condition.oneTimeCondition = c.oneTime;
        j.condition.frequencyCondition = c.frequency;
        EXPECT_EQ(j.GetKey(), c.key);
    }
}

TEST_F(TimeBasedActionManagerTest, LevelBasedJobsAreDueEveryIntervalOncePerLevelBelowMaxLevel) {
    auto j = job("ad", JobScene::ENDGAME, Type::FREQUENCY, OneTime::NONE, Frequency::LEVEL_BASED);
    j->minLevel = 5;
    j->levelInterval = 3;
    // Level 8 gives 8 - 5 = 3, a multiple of the interval, and is due. Levels 11 and 14 give 6 and
    // 9, which would fit as well, but they are not below maxLevel.
    j->maxLevel = 11;
    std::vector<int> due;
    for (int level = 1; level <= 14; ++level) {
        manager->dataSo.level = level;
        handedOut.clear();
        announce(JobScene::ENDGAME);
        announce(JobScene::ENDGAME);  // once per level
        announce(JobScene::MENU);     // another screen kind
        if (!handedOut.empty()) due.push_back(level);
        EXPECT_LE(handedOut.size(), 1u) << level;
    }
    // 2 - 5 = -3 leaves remainder 0 when truncated toward zero.
    EXPECT_EQ(due, (std::vector<int>{2, 5, 8}));
    // The stored value is the level of the last hand-out, which lets a second announcement at the
    // same level be turned away.
    EXPECT_EQ(Preferences::getInt("TimeBasedAction_adFREQUENCYLEVEL_BASED"), 8);
}

TEST_F(TimeBasedActionManagerTest, AnIntervalOfZeroIsDueAtTheFirstLevelOnly) {
    auto j = job("once", JobScene::ENDGAME, Type::FREQUENCY, OneTime::NONE, Frequency::LEVEL_BASED);
    j->minLevel = 4;
    // No remainder can be taken by 0, so this interval needs its own rule: the job is due where
    // the level equals minLevel, here 4, and not at 5 to 9.
    j->levelInterval = 0;
    std::vector<int> due;
    for (int level = 1; level <= 9; ++level) {
        manager->dataSo.level = level;
        handedOut.clear();
        announce(JobScene::ENDGAME);
        if (!handedOut.empty()) due.push_back(level);
    }
    EXPECT_EQ(due, (std::vector<int>{4}));
    EXPECT_EQ(Preferences::getInt("TimeBasedAction_onceFREQUENCYLEVEL_BASED"), 4);
}

TEST_F(TimeBasedActionManagerTest, AJobWithoutHandlersIsMarkedAndTheNextWaitsForTheNextAnnouncement) {
    // Built by hand, since job() would subscribe a handler and this case needs a job without one.
    auto silent = std::make_shared<Job>();
    silent->jobKey = "silent";
    silent->condition.conditionType = Type::ONE_TIME;
    silent->condition.oneTimeCondition = OneTime::MIN_LEVEL;
    manager->jobs.push_back(silent);
    job("after", JobScene::MENU, Type::ONE_TIME, OneTime::MIN_LEVEL);
    manager->dataSo.level = 1;

    announce(JobScene::MENU);
    // Nobody can call "done" for the silent job: it is taken and stored, and the queue stops there.
    EXPECT_TRUE(handedOut.empty());
    EXPECT_EQ(Preferences::getInt("TimeBasedAction_silentONE_TIMEMIN_LEVEL"), 1);
    ASSERT_EQ(manager->pendingJobs().size(), 1u);
    EXPECT_EQ(manager->pendingJobs().front()->jobKey, "after");

    // The stored 1 keeps the silent job out this time, so "after" is at the front and gets handed
    // out.
    announce(JobScene::MENU);
    EXPECT_EQ(handedOut, (std::vector<std::string>{"after"}));
    EXPECT_TRUE(manager->pendingJobs().empty());
}

TEST_F(TimeBasedActionManagerTest, OneTimeMinLevelJobNeverComesBack) {
    auto j = job("rate", JobScene::MENU, Type::ONE_TIME, OneTime::MIN_LEVEL);
    j->minLevel = 3;
    // Level 2 is below minLevel; the first 3 hands the job out and stores 1. From then on the
    // stored value blocks it, even when the level drops to 1 and reaches 3 again.
    for (int level : {2, 3, 4, 1, 3, 9}) {
        manager->dataSo.level = level;
        announce(JobScene::MENU);
    }
    EXPECT_EQ(handedOut, (std::vector<std::string>{"rate"}));
    EXPECT_EQ(Preferences::getInt("TimeBasedAction_rateONE_TIMEMIN_LEVEL"), 1);
}

TEST_F(TimeBasedActionManagerTest, PlayTimeJobWaitsForTheMinutesOfPlay) {
    auto j = job("gift", JobScene::MENU, Type::ONE_TIME, OneTime::PLAY_TIME);
    j->minPlayTime = 30.0f;
    // Timestamps count seconds, so 10 * 60 is ten minutes of play, short of the 30 required.
    manager->dataSo.initialPlayTime = Morv::Utility::Utils::timestamp() - 10 * 60;
    announce(JobScene::MENU);
    EXPECT_TRUE(handedOut.empty());
    // 90 minutes of play: total minutes count, not the minutes part of the hour.
    manager->dataSo.initialPlayTime = Morv::Utility::Utils::timestamp() - 90 * 60;
    announce(JobScene::MENU);
    // The second announcement must add nothing, as the job was stored as completed by the first.
    announce(JobScene::MENU);
    EXPECT_EQ(handedOut, (std::vector<std::string>{"gift"}));
}

TEST_F(TimeBasedActionManagerTest, JobsAreHandedOutOneAtATimeOnDone) {
    auto first = job("first", JobScene::INGAME, Type::NONE, OneTime::NONE, Frequency::LEVEL_BASED, false);
    auto second = job("second", JobScene::INGAME, Type::NONE, OneTime::NONE, Frequency::LEVEL_BASED, false);
    announce(JobScene::INGAME);
    EXPECT_EQ(handedOut, (std::vector<std::string>{"first"}));
    ASSERT_TRUE(pendingDone);
    // A copy is needed: done() hands out the second job, whose handler overwrites pendingDone
    // while the call is still running.
    auto done = pendingDone;
    done();
    done();  // "done" works once
    EXPECT_EQ(handedOut, (std::vector<std::string>{"first", "second"}));
    // The queue is empty although the second job has not called its "done": a job leaves the queue
    // when it is handed out, not when it completes.
    EXPECT_TRUE(manager->pendingJobs().empty());
    // NONE-type jobs store nothing and come back at every announcement.
    EXPECT_FALSE(Preferences::hasKey("TimeBasedAction_firstNONE"));
    announce(JobScene::INGAME);
    // Two hand-outs came before and this announcement adds one, "first", after which "second"
    // waits in the queue for a "done".
    EXPECT_EQ(handedOut.size(), 3u);
}

TEST_F(TimeBasedActionManagerTest, AGroupIsNotQueuedTwiceAndNoHandlerMeansTheQueueWaits) {
    auto a = job("a", JobScene::MENU, Type::FREQUENCY, OneTime::NONE, Frequency::LEVEL_BASED, false);
    auto b = job("b", JobScene::MENU, Type::FREQUENCY, OneTime::NONE, Frequency::LEVEL_BASED, false);
    auto c = job("c", JobScene::MENU, Type::FREQUENCY, OneTime::NONE, Frequency::LEVEL_BASED, false);
    // With an interval of 1 the remainder is 0 at any level, so all three jobs are due and only
    // the queue's own rules decide what gets in.
    for (auto* j : {&a, &b, &c}) (*j)->levelInterval = 1;
    b->groupId = 4;
    c->groupId = 4;
    manager->dataSo.level = 1;
    manager->AddJob(b);  // b pending: c of the same group is not queued
    announce(JobScene::MENU);
    EXPECT_EQ(handedOut, (std::vector<std::string>{"b"}));
    ASSERT_EQ(manager->pendingJobs().size(), 1u);
    EXPECT_EQ(manager->pendingJobs().front(), a);  // b already pending: not queued twice
    // Job a is still pending with its groupId left at the default, yet group 0 is not reported: it
    // does not work as a shared group.
    EXPECT_TRUE(manager->hasSameGroup(0) == false);
}

TEST_F(TimeBasedActionManagerTest, JobsThatNeedAConnectionWaitForOne) {
    auto j = job("online", JobScene::MENU, Type::ONE_TIME, OneTime::MIN_LEVEL);
    j->connectionNeeds = true;
    // While the probe reports no connection the job is passed over and not marked as completed, so
    // the later announcement can still hand it out.
    platform::NetworkReachability::setProbe([] { return false; });
    announce(JobScene::MENU);
    EXPECT_TRUE(handedOut.empty());
    platform::NetworkReachability::setProbe([] { return true; });
    announce(JobScene::MENU);
    EXPECT_EQ(handedOut, (std::vector<std::string>{"online"}));
}

TEST_F(TimeBasedActionManagerTest, ADisabledManagerDoesNotListen) {
    job("menu", JobScene::MENU, Type::NONE, OneTime::NONE, Frequency::LEVEL_BASED);
    // Disabling ends the listening and enabling starts it again. The announcement made in between
    // is lost and not replayed, hence the single hand-out at the end.
    manager->setEnabled(false);
    announce(JobScene::MENU);
    EXPECT_TRUE(handedOut.empty());
    manager->setEnabled(true);
    announce(JobScene::MENU);
    EXPECT_EQ(handedOut.size(), 1u);
}

TEST_F(TimeBasedActionManagerTest, UnusedChecksReadTheStoredValues) {
    // These checks take the full stored key as it is. The same 1 is read as a completed flag by
    // the first, and by the second as the level of the last run, so it matches level 1 and not 2.
    Preferences::setInt("k", 1);
    EXPECT_TRUE(manager->checkOneTimeCompleted("k"));
    EXPECT_TRUE(manager->checkInvervalCompletedOnThatLevel("k", 1));
    EXPECT_FALSE(manager->checkInvervalCompletedOnThatLevel("k", 2));
    Job j;
    j.maxLevel = 3;
    manager->dataSo.level = 2;
    // Level 2 is below the maxLevel of 3, so the condition holds.
    EXPECT_TRUE(manager->checkMaxLevelCondition(j));
}

}  // namespace timed_jobs_test
