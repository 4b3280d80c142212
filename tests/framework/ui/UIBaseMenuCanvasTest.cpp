/*
 * Checks UIBaseMenuCanvas through a menu whose four appearance callbacks do nothing: how it finds
 * its panel among the canvas's children, and what it logs when there is no manager. The enum's
 * qualified name is part of an expected log message, so renaming Kind or its namespace means
 * changing that text too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/UIBaseMenuCanvas.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace menu_canvas_test {

enum class Kind { A, B };
GELATOWER_ENUM_NAMES(Kind, {Kind::A, "A"}, {Kind::B, "B"})

class SilentMenu : public Morv::UI::UIBaseMenuCanvas<Kind> {
  public:
    void menuWillAppear() override {}
    void menuDidAppear() override {}
    void menuWillDisappear() override {}
    void menuDidDisappear() override {}
};

using platform::SceneObject;

class UIBaseMenuCanvasTest : public testing_support::EngineTest {};

TEST_F(UIBaseMenuCanvasTest, TheMenuPanelIsTheFirstChildsRectangle) {
    SceneObject& canvas = SceneObject::create("Canvas");
    canvas.setActive(false);  // no manager here: keep it from registering
    SilentMenu& menu = canvas.addComponent<SilentMenu>();
    // The answer follows the children as they are at the time of the call; with no child at all it
    // is null.
    EXPECT_EQ(menu.menu(), nullptr);
    SceneObject::create("Plain", &canvas.transform());
    EXPECT_EQ(menu.menu(), nullptr);  // the first child has no rectangle
    // Plain has to go at once, so that Panel becomes child 0. Second then shows that a later
    // rectangle is not picked.
    platform::Object::destroyImmediate(&canvas.transform().child(0).sceneObject());
    platform::RectTransform& panel = platform::RectTransform::create("Panel", &canvas.transform());
    platform::RectTransform::create("Second", &canvas.transform());
    EXPECT_EQ(menu.menu(), &panel);
}

// Content places the manager before its menus; a menu without one cannot register.
TEST_F(UIBaseMenuCanvasTest, AMenuCreatedWithoutAManagerSaysSoAndStaysAsItIs) {
    platform::LogCapture log;
    SceneObject& canvas = SceneObject::create("Lonely Canvas");
    // The canvas is active here, so adding the component tries to register straight away, and both
    // messages are in the log without a frame being run.
    canvas.addComponent<SilentMenu>();
    EXPECT_TRUE(canvas.activeSelf());
    EXPECT_EQ(
        log.texts(),
        (std::vector<std::string>{
            "Morv::UI::BaseUIManager<menu_canvas_test::Kind> singleton object is not instantiated yet.",
            "[UIBaseMenuCanvas::addItselfToManager] No menu manager to register 'Lonely Canvas' with!"}));
}

}  // namespace menu_canvas_test
