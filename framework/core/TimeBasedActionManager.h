#pragma once
// TimeBasedActionManager: authored jobs tied to a kind of game screen and to a condition on the player's
// level or play time. While enabled it listens to MorvConstants::Events::ON_JOB_SCENE_CHANGE (payload a
// JobScene, sent to every listener); on each announcement it queues the due jobs of that screen kind in
// list order and hands them out one at a time: the next when a handler of the previous calls "done", or at
// the next announcement. What has run is remembered in stored preferences:
//
//   key   "TimeBasedAction_" + jobKey + condition type name + (ONE_TIME: one-time condition name,
//         FREQUENCY: frequency condition name), no separators, e.g.
//         "TimeBasedAction_key_???ONE_TIMEMIN_LEVEL"
//   value ONE_TIME MIN_LEVEL / PLAY_TIME: 1 once handed out; FREQUENCY LEVEL_BASED: the level at which it was
//         last handed out; other kinds store nothing. Absent keys read 0.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Event.h"
#include "framework/core/JobScene.h"
#include "framework/core/OnJobCompletedEvent.h"
#include "framework/core/TimebasedData.h"
#include "platform/core/Component.h"
#include "platform/reflection/EnumNames.h"
#include "platform/reflection/Reflected.h"

namespace Morv {

class TimeBasedActionManager : public platform::Component {
  public:
    static inline const std::string TAG = "TimeBasedAction_";

    class Condition {
      public:
        enum class Type : int { NONE = 0, ONE_TIME = 1, FREQUENCY = 2 };
        enum class OneTimeConditions : int { NONE = 0, MIN_LEVEL = 1, PLAY_TIME = 2, AFTER_DAYS = 3 };
        enum class FrequencyConditions : int { NONE = 0, LEVEL_BASED = 1, PLAY_TIME = 2, AFTER_DAYS = 3 };

        Type conditionType = Type::NONE;
        OneTimeConditions oneTimeCondition = OneTimeConditions::NONE;
        FrequencyConditions frequencyCondition = FrequencyConditions::NONE;

        static void reflect(platform::StructBuilder<Condition>& s);
    };

    class Job {
      public:
        Job() = default;
        // Copies (a clone's jobs, content read into a job) carry the authored fields, not the handlers:
        // those belong to whoever connected them, and a job assigned to keeps its own.
        Job(const Job& other) { copyFields(other); }
        Job& operator=(const Job& other) {
            if (this != &other) copyFields(other);
            return *this;
        }

        Condition condition;
        JobScene jobScene = JobScene::MENU;
        std::string jobKey = "key_???";
        int32_t groupId = 0;        // jobs of one non-zero group are not queued together
        int32_t minLevel = 0;       // MIN_LEVEL: lowest level; LEVEL_BASED: first level of the interval
        int32_t maxLevel = 0;       // LEVEL_BASED: due only below this level; 0: no upper bound
        float minPlayTime = 0.0f;   // PLAY_TIME: minutes of play
        int32_t afterDays = 0;      // carried; no condition reads it
        int32_t levelInterval = 0;  // LEVEL_BASED: every how many levels
        bool connectionNeeds = false;
        bool expend = false;  // carried; nothing reads it
        OnJobCompletedEvent onJobComplete;

        // The job's stored preference key.
        std::string GetKey() const;

        // Every field above but the handlers, which code connects.
        static void reflect(platform::StructBuilder<Job>& s);

      private:
        void copyFields(const Job& other);
    };

    TimebasedData dataSo;
    std::vector<std::shared_ptr<Job>> jobs;

    // Queues the job unless that same job is already pending.
    void AddJob(const std::shared_ptr<Job>& job);
    // Hands out the oldest pending job: stores its value, then calls its handlers with "done".
    void CheckPendingJobs();
    const std::deque<std::shared_ptr<Job>>& pendingJobs() const { return _pendingJobs; }

    void checkJobs(platform::SceneObject* sender, Event<JobScene>& eventData);

    bool checkMinLevelForOneTime(const Job& job) const;
    bool checkPlayTimeOneTime(const Job& job) const;
    bool checkIntervalCondition(const Job& job) const;
    bool checkInternetCondition(const Job& job) const;
    bool checkMaxLevelCondition(const Job& job) const;
    bool checkOneTimeCompleted(const std::string& key) const;
    bool checkInvervalCompletedOnThatLevel(const std::string& key, int32_t level) const;
    bool hasSameGroup(int32_t groupId) const;

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    std::deque<std::shared_ptr<Job>> _pendingJobs;
};

// Content writes the conditions and screens by these names (or by their numbers).
using TimedJobType = TimeBasedActionManager::Condition::Type;
using TimedJobOneTime = TimeBasedActionManager::Condition::OneTimeConditions;
using TimedJobFrequency = TimeBasedActionManager::Condition::FrequencyConditions;
GELATOWER_ENUM_NAMES(TimedJobType, {TimedJobType::NONE, "NONE"}, {TimedJobType::ONE_TIME, "ONE_TIME"},
                     {TimedJobType::FREQUENCY, "FREQUENCY"})
GELATOWER_ENUM_NAMES(TimedJobOneTime, {TimedJobOneTime::NONE, "NONE"},
                     {TimedJobOneTime::MIN_LEVEL, "MIN_LEVEL"}, {TimedJobOneTime::PLAY_TIME, "PLAY_TIME"},
                     {TimedJobOneTime::AFTER_DAYS, "AFTER_DAYS"})
GELATOWER_ENUM_NAMES(TimedJobFrequency, {TimedJobFrequency::NONE, "NONE"},
                     {TimedJobFrequency::LEVEL_BASED, "LEVEL_BASED"},
                     {TimedJobFrequency::PLAY_TIME, "PLAY_TIME"},
                     {TimedJobFrequency::AFTER_DAYS, "AFTER_DAYS"})

const char* toString(TimeBasedActionManager::Condition::Type type);
const char* toString(TimeBasedActionManager::Condition::OneTimeConditions condition);
const char* toString(TimeBasedActionManager::Condition::FrequencyConditions condition);

}  // namespace Morv
