/*
 * Checks how a level template becomes a live level: what the level collects from its children, how
 * it is placed and which render settings it applies. Each test writes a template and a LevelSO
 * pointing to it, loads that asset through the shared database and hands it to the generator.
 * Loading twice and loading a template without a Level show who cleans up: the old copy goes at
 * the end of the frame, a failed one before the exception reaches the caller.
 */
#include "game/flow/LevelGenerator.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/flow/Level.h"
#include "game/shared/LevelSO.h"
#include "game/track/Collectable.h"
#include "game/track/Gate.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/spline/RoadGenerator.h"
#include "tests/game/flow/FlowContent.h"

namespace {

using flow_test::road;
using platform::AssetDatabase;
using platform::SceneObject;

class LevelGeneratorTest : public flow_test::FlowTest {
  protected:
    // Made as a member initializer, after the base fixture has been constructed, so the engine and
    // its active scene are there. It is one root object, which the root counts below include.
    LevelGenerator& generator = SceneObject::create("Generator").addComponent<LevelGenerator>();
};

TEST_F(LevelGeneratorTest, ALevelListsItsRoadsInChildOrderAndSetsTheSky) {
    // Track objects sit anywhere below the root; an inactive one is not listed.
    const std::string cones = R"(, {"name": "Cones", "children": [
        {"name": "Cone1", "components": [{"type": "CornetCollectable"}]},
        {"name": "Off", "active": false, "components": [{"type": "CornetCollectable"}]},
        {"name": "Cone2", "components": [{"type": "CornetCollectable"}, {"type": "Gate"}]}]})";
    putLevel(
        "Three",
        road("A", 0, 10) + "," + R"({"name": "Decor"})" + "," + road("B", 10, 20) + "," + road("C", 30, 5),
        R"("_skybox": {"top": [1, 0, 0, 1], "bottom": [0, 0, 1, 1]}, "_fogColor": [0, 1, 0, 1])", cones);
    putLevelSO("Level", "Three");
    // Clears settings left by earlier code, so the sky and fog values checked below can only come
    // from this load.
    platform::RenderSettings::reset();
    Level& level = generator.loadLevel(AssetDatabase::shared().load<LevelSO>("data/Level.json"));

    ASSERT_EQ(level.roads().size(), 4u);
    // A null name marks the slot where an empty entry is expected.
    const char* names[] = {"A", nullptr, "B", "C"};
    for (int i = 0; i < 4; ++i) {
        if (!names[i]) {
            EXPECT_EQ(level.roads()[i].get(), nullptr) << "a child without a road gives an empty entry";
            continue;
        }
        ASSERT_NE(level.roads()[i].get(), nullptr);
        EXPECT_EQ(level.roads()[i]->sceneObject().name(), names[i]);
    }
    ASSERT_EQ(level.collectables().size(), 2u);
    EXPECT_EQ(level.collectables()[0]->sceneObject().name(), "Cone1");
    EXPECT_EQ(level.collectables()[1]->sceneObject().name(), "Cone2");
    ASSERT_EQ(level.gates().size(), 1u);
    EXPECT_EQ(level.gates()[0]->sceneObject().name(), "Cone2");
    ASSERT_EQ(level.collectables().size(), 2u);
    EXPECT_EQ(level.collectables()[0]->sceneObject().name(), "Cone1");
    EXPECT_EQ(level.collectables()[1]->sceneObject().name(), "Cone2");
    ASSERT_EQ(level.gates().size(), 1u);
    EXPECT_EQ(level.gates()[0]->sceneObject().name(), "Cone2");
    // At the origin, the authored rotation kept.
    EXPECT_EQ(level.transform().position(), glm::vec3(0.0f));
    EXPECT_NEAR(level.transform().eulerAngles().y, 30.0f, 1e-3f);
    EXPECT_EQ(platform::RenderSettings::settings().sky, platform::SkyMode::Gradient);
    EXPECT_EQ(platform::RenderSettings::settings().skyTop, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(platform::RenderSettings::settings().skyBottom, glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(platform::RenderSettings::settings().fog.colour, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(generator.generatedLevel(), &level);
}

TEST_F(LevelGeneratorTest, LoadingAgainMakesAFreshCopyAndRemovesTheOldAtTheEndOfTheFrame) {
    putLevel("One", road("A", 0, 10));
    putLevelSO("Level", "One");
    auto levelSO = AssetDatabase::shared().load<LevelSO>("data/Level.json");
    Level& first = generator.loadLevel(levelSO);
    // Taken before the second load, to follow the first level until it is destroyed.
    platform::Ref<Level> firstRef(&first);
    Level& second = generator.loadLevel(levelSO);
    EXPECT_NE(&second, &first);
    // Both exist for the rest of the frame.
    EXPECT_TRUE(firstRef.alive());
    frames(1);
    EXPECT_FALSE(firstRef.alive());
    EXPECT_EQ(generator.generatedLevel(), &second);
    EXPECT_EQ(generator.levelSO(), levelSO);
    // A first level left behind would make this 3.
    EXPECT_EQ(engine.activeScene().rootObjects().size(), 2u);  // the generator and the level
}

TEST_F(LevelGeneratorTest, ATemplateWithoutALevelThrowsAndLeavesNothing) {
    assets.put("templates/Bare.json", R"({"name": "Bare"})");
    putLevelSO("Level", "Bare");
    const size_t before = engine.activeScene().rootObjects().size();
    try {
        generator.loadLevel(AssetDatabase::shared().load<LevelSO>("data/Level.json"));
        // Reached only if loadLevel() returns; without it a missing exception would pass
        // unnoticed.
        FAIL() << "no throw";
    } catch (const std::logic_error& e) {
        // The message names the template's path, not that of the LevelSO that was loaded.
        EXPECT_STREQ(e.what(),
                     "[LevelGenerator::loadLevel] templates/Bare.json has no Level component on its root");
    }
    // No frame runs before this count, so the rejected copy must already be out of the scene,
    // unlike a replaced level, which stays until the frame ends.
    EXPECT_EQ(engine.activeScene().rootObjects().size(), before);
}

}  // namespace
