/*
 * Decides which configured jobs are due when a screen is entered and fires them one after another.
 * The scene-change event leads to checkJobs, which tests the jobs of that screen and queues the
 * due ones; CheckPendingJobs then takes one from the front, records it in Preferences and emits
 * its handlers with a callback that pulls the next. Preferences holds one number per job key: 1
 * for a one-time job already taken from the queue, or the level of the last run for a level-based
 * one. Later checks read that number back and compare it with the player values in dataSo.
 */
#include "framework/core/TimeBasedActionManager.h"

#include <algorithm>

#include "framework/core/MorvConstants.h"
#include "framework/core/MorvExtensions.h"
#include "framework/utility/Utils.h"
#include "platform/core/Ref.h"
#include "platform/device/NetworkReachability.h"
#include "platform/reflection/Reflect.h"
#include "platform/storage/Preferences.h"

namespace Morv {

// Authored content refers to these strings, so a member can be renamed freely but its string
// cannot.
void TimeBasedActionManager::Condition::reflect(platform::StructBuilder<Condition>& s) {
    s.field("conditionType", &Condition::conditionType)
        .field("oneTimeCondition", &Condition::oneTimeCondition)
        .field("frequencyCondition", &Condition::frequencyCondition);
}

void TimeBasedActionManager::Job::reflect(platform::StructBuilder<Job>& s) {
    s.field("condition", &Job::condition)
        .field("jobScene", &Job::jobScene)
        .field("jobKey", &Job::jobKey)
        .field("groupId", &Job::groupId)
        .field("minLevel", &Job::minLevel)
        .field("maxLevel", &Job::maxLevel)
        .field("minPlayTime", &Job::minPlayTime)
        .field("afterDays", &Job::afterDays)
        .field("levelInterval", &Job::levelInterval)
        .field("connectionNeeds", &Job::connectionNeeds)
        .field("expend", &Job::expend);
}

// onJobComplete is left out, so the target keeps its own handlers. A new authored field has to be
// added here as well as in reflect.
void TimeBasedActionManager::Job::copyFields(const Job& other) {
    condition = other.condition;
    jobScene = other.jobScene;
    jobKey = other.jobKey;
    groupId = other.groupId;
    minLevel = other.minLevel;
    maxLevel = other.maxLevel;
    minPlayTime = other.minPlayTime;
    afterDays = other.afterDays;
    levelInterval = other.levelInterval;
    connectionNeeds = other.connectionNeeds;
    expend = other.expend;
}

using Type = TimeBasedActionManager::Condition::Type;
using OneTime = TimeBasedActionManager::Condition::OneTimeConditions;
using Frequency = TimeBasedActionManager::Condition::FrequencyConditions;

// The text becomes part of the Preferences key through GetKey, so changing a string cuts a job off
// from the progress stored under the old one.
const char* toString(Type type) {
    switch (type) {
        case Type::NONE:
            return "NONE";
        case Type::ONE_TIME:
            return "ONE_TIME";
        case Type::FREQUENCY:
            return "FREQUENCY";
    }
    return "";
}

const char* toString(OneTime condition) {
    switch (condition) {
        case OneTime::NONE:
            return "NONE";
        case OneTime::MIN_LEVEL:
            return "MIN_LEVEL";
        case OneTime::PLAY_TIME:
            return "PLAY_TIME";
        case OneTime::AFTER_DAYS:
            return "AFTER_DAYS";
    }
    return "";
}

const char* toString(Frequency condition) {
    switch (condition) {
        case Frequency::NONE:
            return "NONE";
        case Frequency::LEVEL_BASED:
            return "LEVEL_BASED";
        case Frequency::PLAY_TIME:
            return "PLAY_TIME";
        case Frequency::AFTER_DAYS:
            return "AFTER_DAYS";
    }
    return "";
}

namespace {

// A key that was never stored reads as 0, which matches neither the one-time mark 1 nor any level
// from 1 up.
int storedValue(const std::string& key) {
    return platform::Preferences::getInt(key, 0);
}

bool isOneTimeMarked(const TimeBasedActionManager::Job& job) {
    const TimeBasedActionManager::Condition& c = job.condition;
    return c.conditionType == Type::ONE_TIME &&
           (c.oneTimeCondition == OneTime::MIN_LEVEL || c.oneTimeCondition == OneTime::PLAY_TIME);
}

bool isLevelBased(const TimeBasedActionManager::Job& job) {
    return job.condition.conditionType == Type::FREQUENCY &&
           job.condition.frequencyCondition == Frequency::LEVEL_BASED;
}

}  // namespace

// A one-time PLAY_TIME job with jobKey "rate" gives TAG followed by rateONE_TIMEPLAY_TIME. Two
// jobs with the same jobKey and the same condition therefore share one stored value.
std::string TimeBasedActionManager::Job::GetKey() const {
    std::string key = TAG + jobKey + toString(condition.conditionType);
    if (condition.conditionType == Type::ONE_TIME) key += toString(condition.oneTimeCondition);
    if (condition.conditionType == Type::FREQUENCY) key += toString(condition.frequencyCondition);
    return key;
}

void TimeBasedActionManager::onEnable() {
    MorvExtensions::addListener(this, MorvConstants::Events::ON_JOB_SCENE_CHANGE,
                                &TimeBasedActionManager::checkJobs);
}

// Only the listening stops. Queued jobs stay in _pendingJobs, and a "done" still held by a handler
// goes on to the next one while the manager exists.
void TimeBasedActionManager::onDisable() {
    MorvExtensions::removeListener(this, MorvConstants::Events::ON_JOB_SCENE_CHANGE,
                                   &TimeBasedActionManager::checkJobs);
}

void TimeBasedActionManager::checkJobs(platform::SceneObject* /*sender*/, Event<JobScene>& eventData) {
    // A copy: handlers run from CheckPendingJobs may edit the list.
    const std::vector<std::shared_ptr<Job>> candidates = jobs;
    for (const std::shared_ptr<Job>& job : candidates) {
        if (!job || job->jobScene != eventData.data()) continue;
        const Condition& c = job->condition;
        bool due = false;
        switch (c.conditionType) {
            // Such a job is due on every entry to its screen, with no level, connection or
            // stored-value test, and CheckPendingJobs records nothing for it.
            case Type::NONE:
                due = c.frequencyCondition == Frequency::LEVEL_BASED;
                break;
            case Type::ONE_TIME:
                if (c.oneTimeCondition == OneTime::MIN_LEVEL)
                    due = checkMinLevelForOneTime(*job) && checkInternetCondition(*job);
                else if (c.oneTimeCondition == OneTime::PLAY_TIME)
                    due = checkPlayTimeOneTime(*job) && checkInternetCondition(*job);
                break;
            case Type::FREQUENCY:
                if (c.frequencyCondition == Frequency::LEVEL_BASED)
                    due = checkIntervalCondition(*job) && checkInternetCondition(*job);
                break;
        }
        // Queueing has to happen inside the loop because hasSameGroup looks at the queue: of two
        // level-based jobs in group 3 that are both due, the first in list order blocks the
        // second.
        if (due) AddJob(job);
    }
    // Called even when nothing new was due, so a job left over from an earlier entry still gets
    // its turn.
    CheckPendingJobs();
}

void TimeBasedActionManager::AddJob(const std::shared_ptr<Job>& job) {
    // Pointers are compared, so one job is queued once, while two separate jobs with equal fields
    // both go in.
    if (std::find(_pendingJobs.begin(), _pendingJobs.end(), job) == _pendingJobs.end())
        _pendingJobs.push_back(job);
}

void TimeBasedActionManager::CheckPendingJobs() {
    if (_pendingJobs.empty()) return;
    // This shared pointer keeps the job alive through the emit below, even if a handler removes it
    // from the list.
    const std::shared_ptr<Job> job = _pendingJobs.front();
    // Removed before the handlers run, since "done" may re-enter this method at once and must find
    // the next job at the front.
    _pendingJobs.pop_front();

    // Recorded before the handlers run, so the job counts as used even if "done" is never called.
    if (isLevelBased(*job)) platform::Preferences::setInt(job->GetKey(), dataSo.level);
    if (isOneTimeMarked(*job)) platform::Preferences::setInt(job->GetKey(), 1);

    if (job->onJobComplete.size() == 0) return;
    // "done" may come later (after an advert, say): it holds the manager by handle.
    platform::Ref<platform::Component> self(this);
    // The flag is shared because copying a std::function copies its captures: handlers may keep
    // their own copies of "done", yet the first call blocks the rest. It is set before moving on,
    // so a repeated call made during the next job returns at once.
    auto fired = std::make_shared<bool>(false);
    const std::function<void()> done = [self, fired] {
        if (*fired) return;
        *fired = true;
        if (auto* manager = dynamic_cast<TimeBasedActionManager*>(self.get())) manager->CheckPendingJobs();
    };
    job->onJobComplete.emit(done);
}

bool TimeBasedActionManager::checkMinLevelForOneTime(const Job& job) const {
    return storedValue(job.GetKey()) != 1 && dataSo.level >= job.minLevel;
}

bool TimeBasedActionManager::checkPlayTimeOneTime(const Job& job) const {
    if (storedValue(job.GetKey()) == 1) return false;
    return job.minPlayTime <= static_cast<float>(Utility::Utils::getMinutesFrom(dataSo.initialPlayTime));
}

// With minLevel 5 and levelInterval 3, levels 5, 8 and 11 are due, and level 2 as well, since -3 %
// 3 is 0. The upper bound is exclusive, so maxLevel 11 rules out level 11 itself, and 0 means no
// bound. The stored level prevents a second run on the same level.
bool TimeBasedActionManager::checkIntervalCondition(const Job& job) const {
    const int64_t level = dataSo.level;
    // Widened to 64 bits before subtracting, so extreme authored values cannot overflow an int.
    const int64_t sinceFirst = level - job.minLevel;
    // Truncated toward zero, so levels below minLevel can count as due; an interval of 0 leaves the
    // difference itself.
    const int64_t remainder = job.levelInterval == 0 ? sinceFirst : sinceFirst % job.levelInterval;
    return remainder == 0 && storedValue(job.GetKey()) != level &&
           (job.maxLevel == 0 || level < job.maxLevel) && !hasSameGroup(job.groupId);
}

// As the right-hand operand in checkJobs, this runs only for jobs whose other conditions hold, and
// it asks for the network state only when the job needs a connection.
bool TimeBasedActionManager::checkInternetCondition(const Job& job) const {
    return !job.connectionNeeds || platform::NetworkReachability::isReachable();
}

bool TimeBasedActionManager::checkMaxLevelCondition(const Job& job) const {
    // Unlike in checkIntervalCondition, a maxLevel of 0 does not mean unlimited here: the test
    // then fails for level 0 and above.
    return dataSo.level < job.maxLevel;
}

bool TimeBasedActionManager::checkOneTimeCompleted(const std::string& key) const {
    return storedValue(key) == 1;
}

bool TimeBasedActionManager::checkInvervalCompletedOnThatLevel(const std::string& key, int32_t level) const {
    return storedValue(key) == level;
}

bool TimeBasedActionManager::hasSameGroup(int32_t groupId) const {
    // Group 0 means ungrouped, so jobs carrying it do not block one another.
    if (groupId == 0) return false;
    return std::any_of(_pendingJobs.begin(), _pendingJobs.end(),
                       [groupId](const std::shared_ptr<Job>& job) { return job->groupId == groupId; });
}

}  // namespace Morv

// Content names it "Morv.TimeBasedActionManager" and authors its jobs; the player values (dataSo) are the
// game's to keep current.
GELATOWER_REFLECT(Morv::TimeBasedActionManager, platform::Component) {
    type.field("jobs", &Morv::TimeBasedActionManager::jobs);
}
