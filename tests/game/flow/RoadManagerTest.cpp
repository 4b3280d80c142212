/*
 * Checks the walk through a level's roads: loading a list starts at its first road, each step
 * moves on by one and wraps after the last, and the end is reported while the last road is
 * current. Lists that are empty or hold missing roads must give null and not a stale pointer. A
 * separate test runs the content validator over road templates in a temporary folder.
 */
#include "game/flow/RoadManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/spline/RoadGenerator.h"
#include "platform/validation/ContentValidator.h"
#include "support/EngineTest.h"
#include "tests/game/flow/FlowContent.h"

namespace {

using platform::Ref;
using platform::RoadGenerator;
using platform::SceneObject;

class RoadManagerTest : public testing_support::EngineTest {
  protected:
    RoadManager& manager = SceneObject::create("Roads").addComponent<RoadManager>();

    // The roads all carry the same object name, so the tests tell them apart by component pointer.
    std::vector<Ref<RoadGenerator>> roads(int count) {
        std::vector<Ref<RoadGenerator>> out;
        for (int i = 0; i < count; ++i)
            out.emplace_back(&SceneObject::create("Road").addComponent<RoadGenerator>());
        return out;
    }
};

TEST_F(RoadManagerTest, OneRoadIsTheLastFromTheStart) {
    auto one = roads(1);
    manager.loadRoads(one);
    EXPECT_EQ(manager.bringCurrentRoad(), one[0].get());
    // With one road the starting index 0 is also the last index, so the end holds before any step
    // is taken.
    EXPECT_TRUE(manager.isEndOfRoad());
}

TEST_F(RoadManagerTest, ThreeRoadsComeInOrderAndTheLastIsTheEnd) {
    auto three = roads(3);
    manager.loadRoads(three);
    EXPECT_FALSE(manager.isEndOfRoad());
    EXPECT_EQ(manager.bringNextRoad(), three[1].get());
    EXPECT_FALSE(manager.isEndOfRoad());
    EXPECT_EQ(manager.bringNextRoad(), three[2].get());
    EXPECT_EQ(manager.bringCurrentRoad(), three[2].get());
    EXPECT_TRUE(manager.isEndOfRoad());
    // Asked once more, the first road comes again.
    EXPECT_EQ(manager.bringNextRoad(), three[0].get());

    // A new level's roads start again at the first.
    auto two = roads(2);
    // The wrap above left the index at 0, so this step moves it to 1; otherwise the check for 0
    // after loading would pass even if loadRoads kept the old index.
    manager.bringNextRoad();
    manager.loadRoads(two);
    EXPECT_EQ(manager.roadIndex(), 0);
    EXPECT_EQ(manager.roadCount(), 2);
    EXPECT_EQ(manager.bringCurrentRoad(), two[0].get());
}

TEST_F(RoadManagerTest, WithoutRoadsThereIsNoRoadToBring) {
    manager.loadRoads({});
    EXPECT_EQ(manager.bringCurrentRoad(), nullptr);
    EXPECT_EQ(manager.bringNextRoad(), nullptr);
    // An empty list counts as finished, so a caller that asks for the end before asking for a road
    // does not wait for one.
    EXPECT_TRUE(manager.isEndOfRoad());
    // An empty entry (a road child without a generator) and a destroyed road read as none.
    auto one = roads(1);
    manager.loadRoads({Ref<RoadGenerator>()});
    EXPECT_EQ(manager.bringCurrentRoad(), nullptr);
    manager.loadRoads(one);
    // Destroyed after loading, so the manager still holds an entry for it; the entry itself has to
    // read as null.
    platform::Object::destroyImmediate(&one[0]->sceneObject());
    EXPECT_EQ(manager.bringCurrentRoad(), nullptr);
}

}  // namespace

namespace {

TEST(RoadManagerContent, TheValidatorReportsARoadWithoutAPathSpline) {
    storage_test::TempDir folder;
    folder.put("templates/roads/Good.json", flow_test::road("Good", 0, 10));
    // The road has its spline under the name Curve, so no object name below it contains "Path".
    folder.put("templates/roads/Unnamed.json", flow_test::road("Unnamed", 0, 10, "Curve"));
    // A Path spline on an inactive object does not count.
    folder.put("templates/roads/Hidden.json",
               R"({"name": "Hidden", "components": [{"type": "RoadGenerator"}], "children": [{"name": "Path",
                   "active": false, "components": [{"type": "Spline", "fields": {"points": [[0,0,0],[0,0,1]]}}]}]})");
    const std::string expected = ": a spline on an active object whose name contains \"Path\" below the road";
    // The whole list is compared, so Good.json must add no entry, and Hidden comes before Unnamed
    // although its file was written later.
    EXPECT_EQ(platform::validateContent(folder.path()),
              (std::vector<std::string>{
                  "templates/roads/Hidden.json: object Hidden" + expected,
                  "templates/roads/Unnamed.json: object Unnamed" + expected,
              }));
}

}  // namespace
