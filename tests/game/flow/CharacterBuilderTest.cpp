/*
 * Feeds a CharacterBuilder with small ConfigSO assets and checks which Character, if any, ends up
 * in the scene. Each test writes the asset's JSON through the fixture's config(), passes the
 * loaded asset to initialize() and then reads character(). The cases are a repeated call, a chosen
 * type that has no entry, and a template that carries no Character.
 */
#include "game/flow/CharacterBuilder.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/flow/ConfigSO.h"
#include "game/runner/Character.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "tests/game/flow/FlowContent.h"

namespace {

using platform::AssetDatabase;
using platform::LogCapture;
using platform::LogLevel;
using platform::SceneObject;

class CharacterBuilderTest : public flow_test::FlowTest {
  protected:
    void SetUp() override {
        assets.put("templates/Runner.json", R"({"name": "Runner", "components": [{"type": "Character"}]})");
        assets.put("templates/Prop.json", R"({"name": "Prop"})");
    }
    // Each call reuses one path, so the copy the shared database may still hold is unloaded first;
    // otherwise a second call could return the earlier settings.
    std::shared_ptr<ConfigSO> config(const std::string& fields) {
        assets.put("data/Config.json", R"({"type": "ConfigSO", "fields": )" + fields + "}");
        AssetDatabase::shared().unloadDataAsset("data/Config.json");
        return AssetDatabase::shared().load<ConfigSO>("data/Config.json");
    }
    CharacterBuilder& builder = SceneObject::create("Builder").addComponent<CharacterBuilder>();
};

TEST_F(CharacterBuilderTest, TheCharacterIsMadeOncePerGameScene) {
    auto stickman = config(
        R"({"type": "Stickman", "infos": [{"type": "Stickman", "characterTemplate": "templates/Runner.json"}]})");
    builder.initialize(stickman);
    Character* made = builder.character();
    ASSERT_NE(made, nullptr);
    builder.initialize(stickman);
    EXPECT_EQ(builder.character(), made);
    // Counting over the scene would also reveal a second runner that the builder itself does not
    // point to.
    EXPECT_EQ(SceneObject::findObjectsOfType<Character>().size(), 1u);
}

TEST_F(CharacterBuilderTest, AConfigurationWithoutTheChosenTypeCreatesNothing) {
    LogCapture log;
    builder.initialize(config(
        R"({"type": "Hand", "infos": [{"type": "Man", "characterTemplate": "templates/Runner.json"}]})"));
    EXPECT_EQ(builder.character(), nullptr);
    EXPECT_EQ(log.texts(LogLevel::Error),
              std::vector<std::string>{
                  "[CharacterBuilder::initialize] No character of type Hand in the configuration!"});
    // Preparing a character that does not exist does nothing.
    builder.initializeCharacter(nullptr);
}

TEST_F(CharacterBuilderTest, ATemplateWithoutACharacterThrowsAndLeavesNothing) {
    // The count already includes the Builder object. No frame runs before it is compared again, so
    // the object made from Prop.json must be gone by the time the exception reaches the test.
    const size_t before = engine.activeScene().rootObjects().size();
    EXPECT_THROW(
        builder.initialize(config(
            R"({"type": "Man", "infos": [{"type": "Man", "characterTemplate": "templates/Prop.json"}]})")),
        std::logic_error);
    EXPECT_EQ(engine.activeScene().rootObjects().size(), before);
    EXPECT_EQ(builder.character(), nullptr);
}

}  // namespace
