// The framework's components are registered for content, so that scenes (the boot scene's keep-alive
// singletons above all) can hold them by name, with their authored fields.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>

#include "framework/core/Dispatcher.h"
#include "framework/core/FSM.h"
#include "framework/core/ObjectPool.h"
#include "framework/core/TimeBasedActionManager.h"
#include "framework/data/DBMigrationManager.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiator.h"
#include "platform/core/SceneObject.h"
#include "platform/reflection/TypeInfo.h"
#include "support/EngineTest.h"
#include "tests/platform/storage/TempDir.h"

namespace {

using Morv::TimeBasedActionManager;
using Job = TimeBasedActionManager::Job;

// The names are written out here because content files refer to components by these strings:
// changing one in the registration breaks the scenes and templates that use it.
TEST(FrameworkComponents, EachIsRegisteredUnderItsContentNameWithAFactory) {
    const struct {
        const char* name;
        std::type_index type;
    } expected[] = {
        {"Morv.Dispatcher", typeid(Morv::Dispatcher)},
        {"Morv.ObjectPool", typeid(Morv::ObjectPool)},
        {"Morv.TimeBasedActionManager", typeid(TimeBasedActionManager)},
        {"Morv.AI.FSM", typeid(Morv::AI::FSM)},
        {"Morv.DBMigrationManager", typeid(Morv::DBMigrationManager)},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        const platform::TypeInfo* info = platform::TypeRegistry::find(e.name);
        // A name without a registration gives null; the assertion ends the test before the pointer
        // is used, and the trace above tells which name it was.
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->type(), e.type);
        EXPECT_EQ(info->kind(), platform::TypeKind::Component);
        // Content knows a component just by name, so its type must bring a factory that can build
        // one.
        EXPECT_TRUE(info->creatable());
    }
}

// Gives each test a temporary content folder of its own. A test puts its template there first and
// then opens an asset database on the folder.
class FrameworkContent : public testing_support::EngineTest {
  protected:
    storage_test::TempDir folder;
};

// Follows authored text all the way: the template is parsed, instantiated into a live object, and
// its manager's jobs are read back field by field. The first job gives its enum values by name,
// the second gives conditionType as a number and leaves out jobKey to show the default.
TEST_F(FrameworkContent, ATemplateAuthorsTheTimedJobsAndClonesGetTheirOwn) {
    folder.put("templates/Services.json", R"({"name": "Services", "components": [
        {"type": "Morv.Dispatcher"},
        {"type": "Morv.ObjectPool"},
        {"type": "Morv.TimeBasedActionManager", "fields": {"jobs": [
            {"condition": {"conditionType": "FREQUENCY", "frequencyCondition": "LEVEL_BASED"},
             "jobScene": "ENDGAME", "jobKey": "rate_us", "groupId": 2, "minLevel": 3, "maxLevel": 30,
             "levelInterval": 5, "connectionNeeds": true},
            {"condition": {"conditionType": 1, "oneTimeCondition": "PLAY_TIME"}, "minPlayTime": 12.5}
        ]}}
    ]})");
    platform::AssetDatabase assets(folder.path());
    platform::SceneObject& services =
        platform::Instantiator::instantiate(*assets.loadTemplate("templates/Services.json"));
    EXPECT_NE(services.getComponent<Morv::Dispatcher>(), nullptr);
    EXPECT_NE(services.getComponent<Morv::ObjectPool>(), nullptr);
    TimeBasedActionManager* manager = services.getComponent<TimeBasedActionManager>();
    ASSERT_NE(manager, nullptr);
    // The size is asserted, not just expected, because the lines below index both entries.
    ASSERT_EQ(manager->jobs.size(), 2u);
    const Job& rate = *manager->jobs[0];
    EXPECT_EQ(rate.condition.conditionType, TimeBasedActionManager::Condition::Type::FREQUENCY);
    EXPECT_EQ(rate.condition.frequencyCondition,
              TimeBasedActionManager::Condition::FrequencyConditions::LEVEL_BASED);
    EXPECT_EQ(rate.jobScene, Morv::JobScene::ENDGAME);
    EXPECT_EQ(rate.jobKey, "rate_us");
    // The key joins a fixed prefix, the jobKey and the names of the condition's enum values:
    // "TimeBasedAction_" + "rate_us" + "FREQUENCY" + "LEVEL_BASED". Renaming an enum value would
    // therefore change the key as well.
    EXPECT_EQ(rate.GetKey(), "TimeBasedAction_rate_usFREQUENCYLEVEL_BASED");
    EXPECT_EQ(rate.groupId, 2);
    EXPECT_EQ(rate.minLevel, 3);
    EXPECT_EQ(rate.maxLevel, 30);
    EXPECT_EQ(rate.levelInterval, 5);
    EXPECT_TRUE(rate.connectionNeeds);
    const Job& play = *manager->jobs[1];
    EXPECT_EQ(play.condition.oneTimeCondition,
              TimeBasedActionManager::Condition::OneTimeConditions::PLAY_TIME);
    // 12.5 has an exact float representation, so plain equality is enough.
    EXPECT_EQ(play.minPlayTime, 12.5f);
    EXPECT_EQ(play.jobKey, "key_???");  // unauthored fields keep their defaults

    // A clone's jobs are copies: handing one out there leaves the original's alone.
    platform::SceneObject& copy = platform::Instantiator::clone(services);
    TimeBasedActionManager* copied = copy.getComponent<TimeBasedActionManager>();
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(copied->jobs.size(), 2u);
    // The jobs are held through pointers, so a shallow copy of the list would share them.
    // Different pointers, and the edit below that leaves the original at "rate_us", show that the
    // clone owns separate jobs.
    EXPECT_NE(copied->jobs[0], manager->jobs[0]);
    copied->jobs[0]->jobKey = "changed";
    EXPECT_EQ(manager->jobs[0]->jobKey, "rate_us");
}

// A value that is no name of its enum has to be refused while the template loads, before anything
// is instantiated.
TEST_F(FrameworkContent, ABadJobNamesItsPointer) {
    folder.put("templates/Bad.json", R"({"components": [{"type": "Morv.TimeBasedActionManager",
        "fields": {"jobs": [{"jobScene": "LOBBY"}]}}]})");
    platform::AssetDatabase assets(folder.path());
    try {
        assets.loadTemplate("templates/Bad.json");
        // Reached just when loading accepted the bad value; FAIL records the failure and returns
        // from the test.
        FAIL() << "no error";
    } catch (const std::exception& e) {
        // The message holds the file, then a JSON pointer to the value: component 0, its field
        // jobs, entry 0, key jobScene. Searching for that part leaves the rest of the wording
        // free.
        EXPECT_NE(std::string(e.what()).find("templates/Bad.json: /components/0/fields/jobs/0/jobScene"),
                  std::string::npos)
            << e.what();
    }
}

}  // namespace
