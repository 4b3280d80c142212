// A text widget in the player's language: its authored text or its own key, when first updated, and
// another key on request.

#include "framework/localization/TextLocalization.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/localization/Localization.h"
#include "framework/localization/LocalizationInterface.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiator.h"
#include "platform/core/SceneObject.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"
#include "tests/framework/localization/LocalizationTables.h"
#include "tests/platform/storage/TempDir.h"

namespace {

using platform::SceneObject;

// Builds a one-label scene from JSON, instantiates it in the engine's active scene and compares
// the shown text before and after a frame. SetUp puts a German table in force first, because the
// widget translates through the static Localization when it is first updated. A test calls
// label(), then frames(1), and only then expects German.
class TextLocalizationTest : public testing_support::EngineTest {
  protected:
    storage_test::TempDir content;
    std::unique_ptr<platform::AssetDatabase> assets;

    void SetUp() override {
        platform::DeviceInfo::setLanguageOverride("de-DE");
        Morv::Localization::init(localization_test::tables(
            "next,NEXT\nretry,RETRY\n", {{"en", "next,NEXT\nretry,RETRY\n"}, {"de-DE", "next,WEITER\nretry,NOCHMAL\n"}}));
    }

    // A label showing `text`, its TextLocalization given `fields`.
    SceneObject& label(const std::string& text, const std::string& fields = "{}") {
        // The text goes into the JSON unescaped, so it must hold no quote or backslash, and
        // `fields` must itself be a JSON object. The file is written before the database that
        // reads it is made.
        content.put("scenes/Scene.json", R"({"objects": [{"name": "Label", "components": [
            {"type": "RectTransform"}, {"type": "Text", "fields": {"text": ")" +
                                             text + R"("}},
            {"type": "Morv.TextLocalization", "fields": )" +
                                             fields + "}]}]}");
        assets = std::make_unique<platform::AssetDatabase>(content.path());
        return *platform::Instantiator::instantiateScene(*assets->parseScene("scenes/Scene.json"),
                                                         engine.activeScene(), *assets)[0];
    }
    // The object must carry a Text, as the result of getComponent is used unchecked.
    static std::string shown(const SceneObject& object) { return object.getComponent<platform::Text>()->text(); }
};

TEST_F(TextLocalizationTest, TheAuthoredTextIsTheKeyWhenNoneIsGiven) {
    SceneObject& object = label("NEXT");
    EXPECT_EQ(shown(object), "NEXT");  // until first updated
    frames(1);
    EXPECT_EQ(shown(object), "WEITER");
    EXPECT_EQ(object.getComponent<Morv::TextLocalization>()->localizationKey(), "NEXT");
}

TEST_F(TextLocalizationTest, AnAuthoredKeyWinsOverTheText) {
    // "placeholder" is no key in the tables, so "NOCHMAL" can come only from the authored key.
    SceneObject& object = label("placeholder", R"({"_localizationKey": "RETRY"})");
    frames(1);
    EXPECT_EQ(shown(object), "NOCHMAL");
}

TEST_F(TextLocalizationTest, AnotherKeyShowsItsTextAndTheAuthoredKeyStays) {
    SceneObject& object = label("NEXT");
    frames(1);
    auto* localization = object.getComponent<Morv::TextLocalization>();
    localization->updateLocalizationKey("RETRY");
    // No frame runs between the call and this check: the new text is shown at once.
    EXPECT_EQ(shown(object), "NOCHMAL");
    EXPECT_EQ(localization->localizationKey(), "NEXT");
}

}  // namespace
