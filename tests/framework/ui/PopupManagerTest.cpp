/*
 * Checks how the pop-up manager opens pop-ups by id, keeps the list of open ones in step and picks
 * the one that the back key closes. The fixture builds three pop-ups under one screen object and
 * fills the manager's list before activating it. Closing is tested from both sides: a pop-up
 * hidden directly must report to the manager, and the manager must cancel the newest one itself.
 * Results show in the list of open pop-ups and in the strings written by the close callbacks.
 */
#include "framework/ui/PopupManager.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace {

using Morv::UI::Popup;
using Morv::UI::PopupManager;
using Morv::UI::PopupValues;
using platform::RectTransform;
using platform::SceneObject;

// A manager listing three pop-ups, "shop", "quit" (which the back key may not close) and "rate"; created
// the way a scene creates it, fields first.
class PopupManagerTest : public testing_support::EngineTest {
  protected:
    platform::ScriptedInput script;
    // Holds a pointer to script, so script must be declared first: it is then built earlier and
    // destroyed later.
    platform::InputSystem input{&script};
    SceneObject& screen = SceneObject::create("Popups");
    PopupManager* manager = nullptr;
    std::vector<std::string> closed;

    PopupManagerTest() {
        engine.addSystem(input);
        // Inactive until popupInfos is filled, because the manager hides the listed pop-ups when
        // it is created and would otherwise find an empty list.
        screen.setActive(false);
        manager = &screen.addComponent<PopupManager>();
        for (const char* id : {"shop", "quit", "rate"}) {
            RectTransform& window = RectTransform::create(std::string(id), &screen.transform());
            Popup& popup = window.sceneObject().addComponent<Popup>();
            popup.animContainer = &RectTransform::create("Container", &window.transform());
            // Only "quit" refuses the back key, which lets a test put a refusing pop-up on top of
            // one that would allow it.
            popup.canAndroidBackClose = std::string(id) != "quit";
            manager->popupInfos.push_back({id, &popup});
        }
        screen.setActive(true);
    }
    // The engine belongs to the base class and outlives input, so it must let go of the system
    // before this fixture's members are destroyed.
    ~PopupManagerTest() override { engine.removeSystem(input); }

    Popup& popup(int index) { return *manager->popupInfos[index].popup; }
    // Names run from the oldest to the newest. They equal the ids because each window object is
    // named after its id.
    std::vector<std::string> open() const {
        std::vector<std::string> names;
        for (const auto& popup : manager->activePopups) names.push_back(popup->sceneObject().name());
        return names;
    }
    // Writes the id, the way it closed and the number of values handed back, such as "shop closed
    // 2" for a Hide(false) with two values.
    Morv::UI::PopupClosed recorder(const std::string& id) {
        return [this, id](bool cancelled, const PopupValues& out) {
            closed.push_back(id + (cancelled ? " cancelled " : " closed ") + std::to_string(out.size()));
        };
    }
};

TEST_F(PopupManagerTest, CreationHidesEveryListedPopUp) {
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(popup(i).sceneObject().activeSelf()) << i;
    EXPECT_TRUE(manager->activePopups.empty());
}

TEST_F(PopupManagerTest, ShowOpensByIdAndAHideTellsTheManagerAndTheCallback) {
    manager->Show("shop", {std::any(1)}, recorder("shop"));
    manager->Show("rate");
    EXPECT_TRUE(popup(0).sceneObject().activeSelf());
    EXPECT_EQ(open(), (std::vector<std::string>{"shop", "rate"}));

    // Hides the pop-up directly, not through the manager, yet the entry must leave the list before
    // the call returns.
    popup(0).Hide(false, {std::any(2), std::any(3)});
    EXPECT_EQ(closed, (std::vector<std::string>{"shop closed 2"}));
    EXPECT_EQ(open(), (std::vector<std::string>{"rate"}));
}

TEST_F(PopupManagerTest, AnUnknownIdIsLoggedAndOpensNothing) {
    platform::LogCapture log;
    manager->Show("Shop");  // ids compare exactly
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"[PopupController] Popup with id Shop does not exist"}));
    EXPECT_TRUE(manager->activePopups.empty());
    EXPECT_FALSE(popup(0).sceneObject().activeSelf());
}

TEST_F(PopupManagerTest, CloseActivePopupCancelsTheNewestWhenItAllowsTheBackKey) {
    // With an empty list there is no newest entry to look at, so this call must return quietly.
    manager->CloseActivePopup();  // nothing open: nothing happens
    manager->Show("shop", {}, recorder("shop"));
    manager->Show("rate", {}, recorder("rate"));
    manager->CloseActivePopup();
    EXPECT_EQ(closed, (std::vector<std::string>{"rate cancelled 0"}));
    EXPECT_EQ(open(), (std::vector<std::string>{"shop"}));

    manager->Show("quit", {}, recorder("quit"));
    manager->CloseActivePopup();  // the newest refuses: the one below stays open too
    EXPECT_EQ(open(), (std::vector<std::string>{"shop", "quit"}));
    EXPECT_EQ(closed.size(), 1u);
}

TEST_F(PopupManagerTest, TheBackKeyClosesTheNewestPopUp) {
    manager->Show("shop", {}, recorder("shop"));
    script.keyDown(1, platform::Key::Escape);
    script.keyUp(2, platform::Key::Escape);
    // Both key events are scripted beforehand, and only the running frames carry them through the
    // input system to the manager.
    frames(3);
    EXPECT_EQ(closed, (std::vector<std::string>{"shop cancelled 0"}));
    EXPECT_TRUE(manager->activePopups.empty());
}

// Entries count openings, not pop-ups. Hiding "shop" turns shop, rate, shop into shop, rate: the
// last match goes and the older one keeps its place.
TEST_F(PopupManagerTest, APopUpOpenedTwiceIsListedTwiceAndEachHideRemovesTheLastEntry) {
    manager->Show("shop");
    manager->Show("rate");
    manager->Show("shop");
    EXPECT_EQ(open(), (std::vector<std::string>{"shop", "rate", "shop"}));
    popup(0).Hide(false);
    EXPECT_EQ(open(), (std::vector<std::string>{"shop", "rate"}));
    // Calls the notification alone, without hiding the pop-up, to test the removal from the list
    // by itself.
    manager->OnPopupHiding(popup(2));
    manager->OnPopupHiding(popup(2));  // no longer listed: nothing to remove
    EXPECT_EQ(open(), (std::vector<std::string>{"shop"}));
}

}  // namespace
