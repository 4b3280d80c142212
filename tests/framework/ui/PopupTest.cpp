/*
 * Checks a single pop-up through its life: hidden by Initialize, shown in front of its siblings
 * while its container grows, and hidden again once the container has shrunk. The callbacks come
 * inside Show and Hide, while the scaling takes frames of 1/60 s. Linear easing over 0.5 s in both
 * directions lets the tests work out the scale at a given frame by hand.
 */
#include "framework/ui/Popup.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace {

using Morv::UI::Popup;
using Morv::UI::PopupValues;
using platform::RectTransform;
using platform::SceneObject;

// A pop-up that records what it is told, with a container that scales over 0.5 s both ways (linear).
class RecordingPopup : public Popup {
  public:
    // Keeps the order of the hooks and the number of values passed in, not the values themselves.
    std::vector<std::string> calls;

  protected:
    void OnShowing(const PopupValues& inData) override {
        calls.push_back("showing " + std::to_string(inData.size()));
    }
    void OnHiding() override { calls.push_back("hiding"); }
};

class PopupTest : public testing_support::EngineTest {
  protected:
    RectTransform& root = RectTransform::create("Screen");
    RectTransform& window = RectTransform::create("Window", &root.transform());
    RectTransform& container = RectTransform::create("Container", &window.transform());
    RecordingPopup& popup = window.sceneObject().addComponent<RecordingPopup>();

    PopupTest() {
        // Created after the window, so it starts as the later sibling; only a move to the front
        // can give the window index 1.
        RectTransform::create("Other", &root.transform());
        popup.animDuration = 0.5f;
        popup.animClosedDuration = 0.5f;
        popup.animOpening = platform::Ease::Linear;
        popup.animClosing = platform::Ease::Linear;
        popup.animContainer = &container;
        // Called last, once the container and the timings are set; it leaves the window hidden.
        popup.Initialize();
    }
    float scale() const { return container.transform().localScale().x; }
    bool shown() const { return window.sceneObject().activeSelf(); }
};

TEST_F(PopupTest, InitializeHidesItAndShowBringsItToTheFrontScalingTheContainerUp) {
    EXPECT_FALSE(shown());
    PopupValues in{std::any(3), std::any(std::string("coins"))};
    EXPECT_TRUE(popup.Show(in, {}));
    EXPECT_TRUE(shown());
    EXPECT_TRUE(popup.isOpen());
    EXPECT_EQ(window.transform().siblingIndex(), 1);  // after "Other"
    EXPECT_FLOAT_EQ(scale(), 0.2f);
    EXPECT_EQ(popup.calls, (std::vector<std::string>{"showing 2"}));
    frames(15);  // 0.25 s of 0.5
    // Opening runs from 0.2 to 1.0, so half the time gives 0.2 + 0.5 * 0.8 = 0.6.
    EXPECT_NEAR(scale(), 0.6f, 0.02f);
    frames(20);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
}

TEST_F(PopupTest, HideCallsBackAtOnceAndDeactivatesWhenTheContainerHasShrunk) {
    std::vector<std::string> closed;
    popup.Show({}, [&](bool cancelled, const PopupValues& out) {
        closed.push_back((cancelled ? "cancelled " : "done ") + std::to_string(out.size()));
    });
    // 40 frames are 0.667 s, enough for the opening to finish, so closing starts from full scale.
    frames(40);
    popup.Hide(false, {std::any(7)});
    EXPECT_EQ(closed, (std::vector<std::string>{"done 1"}));
    EXPECT_EQ(popup.calls, (std::vector<std::string>{"showing 0", "hiding"}));
    EXPECT_FALSE(popup.isOpen());
    EXPECT_TRUE(shown());  // still shrinking
    frames(15);
    // Closing runs from 1.0 to 0.1, so the midpoint is 1.0 - 0.5 * 0.9 = 0.55.
    EXPECT_NEAR(scale(), 0.55f, 0.02f);
    frames(20);
    EXPECT_FALSE(shown());
    EXPECT_FLOAT_EQ(scale(), 0.1f);
}

TEST_F(PopupTest, ShowingAgainWhileItClosesKeepsItShown) {
    popup.Show();
    frames(40);
    popup.Hide(true);
    frames(10);
    // 10 of the closing's 30 frames have passed, so its end would fall 20 frames into the wait
    // below.
    popup.Show();
    frames(60);  // the stopped closing animation must not hide it when its time is up
    EXPECT_TRUE(shown());
    EXPECT_FLOAT_EQ(scale(), 1.0f);
}

// With nothing to scale there is no animation to wait for, so both states are checked without
// running a frame.
TEST_F(PopupTest, WithoutAContainerItOpensAndClosesAtOnce) {
    popup.animContainer = nullptr;
    popup.Show();
    EXPECT_TRUE(shown());
    popup.Hide(false);
    EXPECT_FALSE(shown());
}

}  // namespace
