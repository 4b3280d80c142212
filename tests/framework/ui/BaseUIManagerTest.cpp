/*
 * Drives the menu manager with recording menus on a simulated screen and checks its stack, its
 * callbacks and the position or alpha of the moving panels. A test creates menus through the
 * fixture's helper, which registers them as they are activated, then calls the manager and steps
 * frames of 1/60 s. All menus write to one shared journal, so the order of callbacks between two
 * menus can be compared as well as their number. The order of creation matters: the first
 * registered menu becomes the root, and initalize throws when nothing is registered.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/ui/BaseUIManager.h"
#include "framework/ui/UIBaseMenuCanvas.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "support/EngineTest.h"

namespace menu_test {

// Unused is never given to a menu here, so tests can ask the manager for a kind it has no entry
// for.
enum class Kind { Root, X, Y, Z, Unused };
// These names reach the manager's error texts: a failed show of Unused is expected to quote
// 'Unused'.
GELATOWER_ENUM_NAMES(Kind, {Kind::Root, "Root"}, {Kind::X, "X"}, {Kind::Y, "Y"}, {Kind::Z, "Z"},
                     {Kind::Unused, "Unused"})

}  // namespace menu_test

// Lets the tests give a menu its kind, which content authors otherwise.
template <>
struct Morv::UI::UIBaseMenuCanvasFields<menu_test::Kind> {
    // The fixture calls this before it activates the menu's object, so the kind is already set
    // when awake registers the menu.
    static void setType(UIBaseMenuCanvas<menu_test::Kind>& menu, menu_test::Kind kind) { menu._type = kind; }
};

namespace menu_test {

using platform::CanvasGroup;
using platform::RectTransform;
using platform::SceneObject;
using Manager = Morv::UI::BaseUIManager<Kind>;
using Transition = Manager::TransitionType;
using Presentation = Manager::PresentationType;
using Journal = std::vector<std::string>;

// Writes every callback into the journal as "<object name>.<callback>".
class RecordingMenu : public Morv::UI::UIBaseMenuCanvas<Kind> {
  public:
    // Points at the fixture's journal and is not owned. note() dereferences it unchecked, so it
    // must be set before the first callback, which for an active registration comes during
    // activation.
    Journal* journal = nullptr;
    // Read once, in awake. True leaves the menu on screen after registration and calls willAppear;
    // false leaves it inactive and silent.
    bool registerActive = false;

    void menuWillAppear() override { note("willAppear"); }
    void menuDidAppear() override { note("didAppear"); }
    void menuWillDisappear() override { note("willDisappear"); }
    void menuDidDisappear() override { note("didDisappear"); }

  protected:
    // Runs when the object becomes active, so the kind, the journal and registerActive must all be
    // set before that.
    void awake() override { addItselfToManager(registerActive); }

  private:
    void note(const char* what) { journal->push_back(sceneObject().name() + "." + what); }
};

class BaseUIManagerTest : public testing_support::EngineTest {
  protected:
    // These are also the expected starting offsets: a pushed panel begins at x = 540, a presented
    // one at y = 960.
    static constexpr float kWidth = 540.0f;  // the default screen, in canvas units without a scaler
    static constexpr float kHeight = 960.0f;

    Journal journal;
    // Declared before manager and so initialised first: the tagged object is already in the scene
    // when the manager component is added. Keep this order.
    SceneObject& container = tagged();
    Manager& manager = SceneObject::create("Manager").addComponent<Manager>();

    // The screen state is static and outlives a test, so a size left by another test would break
    // the comparisons with kWidth and kHeight.
    void SetUp() override { platform::Screen::resetState(); }

    static SceneObject& tagged() {
        SceneObject& holder = SceneObject::create("UI");
        // Registered menus are expected to end up as children of the object that carries this tag.
        holder.setTag(Manager::UITag);
        return holder;
    }

    // A canvas object with a menu of `kind` and a stretched panel with a canvas group; it registers as it
    // is created.
    RecordingMenu& menu(Kind kind, const std::string& name, bool registerActive = false) {
        SceneObject& object = SceneObject::create(name);
        // Kept inactive while it is assembled. Otherwise awake would register the menu before its
        // kind is set, and an active registration would write through a null journal.
        object.setActive(false);
        object.addComponent<platform::Canvas>();
        RecordingMenu& menu = object.addComponent<RecordingMenu>();
        Morv::UI::UIBaseMenuCanvasFields<Kind>::setType(menu, kind);
        menu.journal = &journal;
        menu.registerActive = registerActive;
        RectTransform& panel = RectTransform::create("Panel", &object.transform());
        // Anchors at the parent's corners with no size delta make the panel fill the canvas, so a
        // shift of one screen width or height places it just outside.
        panel.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        panel.setSizeDelta({0.0f, 0.0f});
        // Fades work on this group's alpha; alphaOf reads it through menu(), which therefore has
        // to resolve to this panel.
        panel.sceneObject().addComponent<CanvasGroup>();
        // Registration happens here, so the order in which a test calls this helper decides the
        // sorting orders and which menu becomes the root.
        object.setActive(true);
        return menu;
    }

    // Works only for menus whose panel has a canvas group, as there is no null check.
    static float alphaOf(RecordingMenu& m) { return m.menu()->getComponent<CanvasGroup>()->alpha(); }
    static bool active(RecordingMenu& m) { return m.sceneObject().activeSelf(); }

    // Root initialised and its did-appear delivered, journal cleared.
    void started() {
        // willAppear comes inside initalize, but didAppear only with the next frame. Without that
        // frame before the clear, "Root.didAppear" would turn up in the test's own journal.
        manager.initalize();
        frames(1);
        journal.clear();
    }

    // Lists the stack from the bottom up, so the root comes first and the current menu last.
    std::vector<Kind> stackKinds() const {
        std::vector<Kind> kinds;
        for (const auto& p : manager.activeMenuStack()) kinds.push_back(p.canvas->type());
        return kinds;
    }
};

// Sorting orders count up from 0 in order of registration: Root 0, X 1, Y 2. The journal stays
// empty because these menus register as inactive.
TEST_F(BaseUIManagerTest, RegistrationOrdersCanvasesUnderTheContainerAndLeavesThemInactive) {
    RecordingMenu& root = menu(Kind::Root, "Root");
    RecordingMenu& x = menu(Kind::X, "X");
    RecordingMenu& y = menu(Kind::Y, "Y");
    int order = 0;
    for (RecordingMenu* m : {&root, &x, &y}) {
        EXPECT_EQ(m->canvas()->sortingOrder(), order++);
        EXPECT_EQ(m->transform().parent(), &container.transform());
        EXPECT_FALSE(active(*m));
    }
    EXPECT_TRUE(journal.empty());
}

// Being on screen does not put a menu on the stack: X stays active beside the root, yet the stack
// holds only Root.
TEST_F(BaseUIManagerTest, InitalizeMakesTheFirstRegisteredMenuTheRootEvenWhenALaterOneCameActive) {
    RecordingMenu& root = menu(Kind::Root, "Root");
    RecordingMenu& x = menu(Kind::X, "X", /*registerActive=*/true);
    EXPECT_EQ(journal, (Journal{"X.willAppear"}));  // an active registration shows the menu
    manager.initalize();
    EXPECT_EQ(journal, (Journal{"X.willAppear", "Root.willAppear"}));
    frames(1);
    // Both pending didAppear calls arrive in the same frame, in the order in which the menus were
    // shown.
    EXPECT_EQ(journal, (Journal{"X.willAppear", "Root.willAppear", "X.didAppear", "Root.didAppear"}));
    EXPECT_TRUE(active(root));
    EXPECT_TRUE(active(x));
    EXPECT_EQ(manager.currentPresentation().canvas.get(), &root);
    EXPECT_EQ(manager.currentPresentation().presentationType, Presentation::Pushed);
    EXPECT_EQ(stackKinds(), (std::vector<Kind>{Kind::Root}));

    // A second call keeps the root and announces it again.
    journal.clear();
    manager.initalize();
    EXPECT_EQ(stackKinds(), (std::vector<Kind>{Kind::Root}));
    // No frame has run since the second call, so only the immediate callback is in the journal.
    EXPECT_EQ(journal, (Journal{"Root.willAppear"}));
}

// The active flag and the "will" callback change inside the call, while the "did" callback waits
// for the next frame. A hidden menu is thus already inactive when didDisappear reaches it.
TEST_F(BaseUIManagerTest, ShowAndHideSwitchAMenuOutsideTheStackWithNextFrameCallbacks) {
    menu(Kind::Root, "Root");
    RecordingMenu& x = menu(Kind::X, "X");
    started();
    manager.show(Kind::X);
    EXPECT_TRUE(active(x));
    EXPECT_EQ(journal, (Journal{"X.willAppear"}));
    frames(1);
    EXPECT_EQ(journal, (Journal{"X.willAppear", "X.didAppear"}));
    journal.clear();
    manager.hide(Kind::X);
    EXPECT_FALSE(active(x));
    EXPECT_EQ(journal, (Journal{"X.willDisappear"}));
    frames(1);
    EXPECT_EQ(journal, (Journal{"X.willDisappear", "X.didDisappear"}));
    EXPECT_EQ(stackKinds(), (std::vector<Kind>{Kind::Root}));
}

TEST_F(BaseUIManagerTest, PushSlidesInFromTheRightAndDeactivatesTheCoveredMenuAtTheEnd) {
    RecordingMenu& root = menu(Kind::Root, "Root");
    RecordingMenu& x = menu(Kind::X, "X");
    started();
    // The stack, the current presentation and both "will" callbacks change inside the call; only
    // the movement and the "did" callbacks take time.
    manager.push(Kind::X);
    EXPECT_EQ(journal, (Journal{"X.willAppear", "Root.willDisappear"}));
    EXPECT_TRUE(active(x));
    EXPECT_EQ(x.canvas()->sortingOrder(), 1);
    EXPECT_EQ(x.menu()->anchoredPosition(), glm::vec2(kWidth, 0.0f));
    EXPECT_EQ(manager.currentPresentation().canvas.get(), &x);
    EXPECT_EQ(stackKinds(), (std::vector<Kind>{Kind::Root, Kind::X}));

    // Out-expo: most of the way after 3 of 21 frames, where a linear move would still be near the start.
    frames(3);
    // Three frames are 0.05 s of 0.35 s, one seventh of the time. Out-expo has then covered about
    // 1 - 2^(-10/7) = 0.63 of the way, leaving x near 200, below the limit of 270; a linear slide
    // would still be near 463.
    EXPECT_GT(x.menu()->anchoredPosition().x, 0.0f);
    EXPECT_LT(x.menu()->anchoredPosition().x, 0.5f * kWidth);
    // Twenty frames in all, just short of the 21 that make 0.35 s, so neither "did" callback has
    // come and the covered root is still active.
    frames(17);  // 0.333 s
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_TRUE(active(root));
    // 22 frames are 0.367 s. Checking one frame past the nominal end keeps rounding in the summed
    // frame times from deciding the result.
    frames(2);  // past 0.35 s
    EXPECT_EQ(journal, (Journal{"X.willAppear", "Root.willDisappear", "X.didAppear", "Root.didDisappear"}));
    EXPECT_FALSE(active(root));
    EXPECT_EQ(x.menu()->anchoredPosition(), glm::vec2(0.0f));
}

TEST_F(BaseUIManagerTest, FadeInCrossFadesThePanelsAndTheCoveredPanelComesBackOpaque) {
    RecordingMenu& root = menu(Kind::Root, "Root");
    RecordingMenu& x = menu(Kind::X, "X");
    started();
    manager.push(Kind::X, 0.35f, Transition::FadeIn);
    EXPECT_EQ(alphaOf(x), 0.0f);
    EXPECT_EQ(alphaOf(root), 1.0f);
    EXPECT_EQ(x.menu()->anchoredPosition(), glm::vec2(0.0f));  // a fade does not move the panel
    frames(10);
    // Ten frames are 0.167 s, a little under half the fade. The wide bounds only ask that it is
    // under way, whatever its easing.
    EXPECT_GT(alphaOf(x), 0.2f);
    EXPECT_LT(alphaOf(x), 0.8f);
    // The two alphas must mirror each other through the fade, so both panels have to follow the
    // same curve over the same time.
    EXPECT_NEAR(alphaOf(x) + alphaOf(root), 1.0f, 1e-4f);
    frames(12);
    EXPECT_EQ(alphaOf(x), 1.0f);
    EXPECT_FALSE(active(root));
    // Hidden, the covered panel is opaque again, so a later slide or show finds it visible.
    EXPECT_EQ(alphaOf(root), 1.0f);
    EXPECT_EQ(journal, (Journal{"X.willAppear", "Root.willDisappear", "X.didAppear", "Root.didDisappear"}));

    // And back with a fade: the root fades in, X out, and X is deactivated at the end.
    journal.clear();
    manager.pop(0.35f, Transition::FadeIn);
    EXPECT_TRUE(active(root));
    // The alpha was put back to 1 when the root was hidden, so the pop itself has to set it to 0
    // before fading in.
    EXPECT_EQ(alphaOf(root), 0.0f);
    frames(22);
    EXPECT_EQ(alphaOf(root), 1.0f);
    EXPECT_FALSE(active(x));
    EXPECT_EQ(journal, (Journal{"Root.willAppear", "X.willDisappear", "Root.didAppear", "X.didDisappear"}));
}

// The stack and the current presentation already name the root while X is still on screen. The
// completion action waits for the end of the transition and runs after both "did" callbacks.
TEST_F(BaseUIManagerTest, PopCallsBackInOrderAndRunsTheCompletionActionLast) {
    RecordingMenu& root = menu(Kind::Root, "Root");
    RecordingMenu& x = menu(Kind::X, "X");
    started();
    manager.push(Kind::X);
    frames(22);
    journal.clear();
    manager.pop(0.35f, Transition::Slide, [&] { journal.push_back("done"); });
    EXPECT_EQ(journal, (Journal{"Root.willAppear", "X.willDisappear"}));
    EXPECT_TRUE(active(root));
    EXPECT_EQ(manager.currentPresentation().canvas.get(), &root);
    EXPECT_EQ(stackKinds(), (std::vector<Kind>{Kind::Root}));
    frames(10);
    EXPECT_TRUE(active(x));  // the leaving menu stays in place until the end
    EXPECT_EQ(x.menu()->anchoredPosition(), glm::vec2(0.0f));
    frames(12);
    EXPECT_EQ(journal,
              (Journal{"Root.willAppear", "X.willDisappear", "Root.didAppear", "X.didDisappear", "done"}));
    EXPECT_FALSE(active(x));
}

TEST_F(BaseUIManagerTest, PopToAKindUnwindsTheStackDown) {
    menu(Kind::Root, "Root");
    RecordingMenu& x = menu(Kind::X, "X");
    RecordingMenu& y = menu(Kind::Y, "Y");
    RecordingMenu& z = menu(Kind::Z, "Z");
    started();
    // Each push gets 22 frames to finish, so the stack is Root, X, Y, Z with no transition left
    // running when the pop starts.
    for (Kind kind : {Kind::X, Kind::Y, Kind::Z}) {
        manager.push(kind);
        frames(22);
    }
    journal.clear();
    manager.pop(Kind::X);
    // Z and Y are first taken off from the top down, each receiving both callbacks at once. The
    // visible transition then runs from Z to X, so Z hears willDisappear a second time, and
    // didDisappear again at the end. Handlers must cope with the repeat.
    EXPECT_EQ(journal, (Journal{"Z.willDisappear", "Z.didDisappear", "Y.willDisappear", "Y.didDisappear",
                                "X.willAppear", "Z.willDisappear"}));
    EXPECT_EQ(stackKinds(), (std::vector<Kind>{Kind::Root, Kind::X}));
    EXPECT_EQ(manager.currentPresentation().canvas.get(), &x);
    EXPECT_TRUE(active(x));
    EXPECT_FALSE(active(y));
    // Z is the outgoing side of the animation and stays active until it ends, whereas Y, which was
    // covered, is off at once.
    EXPECT_TRUE(active(z));
    frames(22);
    EXPECT_EQ(journal.size(), 8u);
    EXPECT_EQ(journal[6], "X.didAppear");
    EXPECT_EQ(journal[7], "Z.didDisappear");
    EXPECT_FALSE(active(z));

    // A kind that is not on the stack goes back to the root.
    journal.clear();
    manager.pop(Kind::Unused);
    EXPECT_EQ(stackKinds(), (std::vector<Kind>{Kind::Root}));
    // The same pattern with one menu to unwind: X gets both callbacks, then a second willDisappear
    // as the partner of the returning root.
    EXPECT_EQ(journal, (Journal{"X.willDisappear", "X.didDisappear", "Root.willAppear", "X.willDisappear"}));
}

TEST_F(BaseUIManagerTest, PopToTheKindAlreadyCurrentChangesNothingAndCompletesAtOnce) {
    RecordingMenu& root = menu(Kind::Root, "Root");
    menu(Kind::X, "X");
    started();
    int completed = 0;
    manager.pop(Kind::X, 0.35f, Transition::Slide, [&] { ++completed; });  // only the root is on the stack
    // Checked before a frame runs, so the action must be called inside pop itself. The 30 frames
    // after it, 0.5 s, would expose a late callback or deactivation.
    EXPECT_EQ(completed, 1);
    frames(30);
    EXPECT_TRUE(active(root));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(stackKinds(), (std::vector<Kind>{Kind::Root}));
}

TEST_F(BaseUIManagerTest, PresentDropsInFromAboveOverAVisibleMenuWithoutCallbacks) {
    RecordingMenu& root = menu(Kind::Root, "Root");
    RecordingMenu& x = menu(Kind::X, "X");
    started();
    manager.present(Kind::X);
    EXPECT_EQ(x.menu()->anchoredPosition(), glm::vec2(0.0f, kHeight));
    EXPECT_EQ(manager.currentPresentation().presentationType, Presentation::Presented);
    // Out-back overshoots below the resting place before settling.
    float lowest = kHeight;
    // The panel is sampled after every frame because the dip below zero is brief and a single
    // sample could miss it.
    for (int i = 0; i < 22; ++i) {
        frames(1);
        lowest = std::min(lowest, x.menu()->anchoredPosition().y);
    }
    EXPECT_LT(lowest, 0.0f);
    EXPECT_EQ(x.menu()->anchoredPosition(), glm::vec2(0.0f));
    // Unlike a push, presenting leaves the menu underneath active, and neither menu gets a
    // callback.
    EXPECT_TRUE(active(root));
    EXPECT_TRUE(active(x));
    EXPECT_TRUE(journal.empty());
}

TEST_F(BaseUIManagerTest, PopOverAPresentedMenuDismissesItWithTheGivenTimeAndAction) {
    RecordingMenu& root = menu(Kind::Root, "Root");
    RecordingMenu& x = menu(Kind::X, "X");
    started();
    manager.present(Kind::X);
    frames(22);
    int completed = 0;
    // The 0.2 s last 12 frames: after 3 + 8 = 11 the panel is still leaving, after 13 it is gone
    // and the action has run once.
    manager.pop(0.2f, Transition::FadeIn, [&] { ++completed; });
    EXPECT_EQ(stackKinds(), (std::vector<Kind>{Kind::Root}));
    EXPECT_EQ(manager.currentPresentation().canvas.get(), &root);
    EXPECT_EQ(alphaOf(x), 1.0f);  // the transition type plays no part
    // In-back: first a pull below the resting place, then up and away.
    frames(3);
    EXPECT_LT(x.menu()->anchoredPosition().y, 0.0f);
    frames(8);  // 0.183 s
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(active(x));
    frames(2);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(active(x));
    EXPECT_EQ(x.menu()->anchoredPosition(), glm::vec2(0.0f, kHeight));
    EXPECT_TRUE(active(root));
    EXPECT_TRUE(journal.empty());
}

TEST_F(BaseUIManagerTest, DismissWithoutTimeHidesAtOnceAndNeverCallsTheAction) {
    menu(Kind::Root, "Root");
    RecordingMenu& x = menu(Kind::X, "X");
    started();
    manager.present(Kind::X);
    frames(5);
    int completed = 0;
    // With no time the panel jumps to its place one screen height up and X goes inactive inside
    // the call. The 30 frames that follow check that nothing left over from the presentation shows
    // it again.
    manager.dismiss(0.0f, [&] { ++completed; });
    EXPECT_FALSE(active(x));
    EXPECT_EQ(x.menu()->anchoredPosition(), glm::vec2(0.0f, kHeight));
    frames(30);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(active(x));
}

TEST_F(BaseUIManagerTest, ShowAndHideOfADestroyedMenuDoNothing) {
    menu(Kind::Root, "Root");
    RecordingMenu& x = menu(Kind::X, "X");
    started();
    // Takes effect at once, so x dangles from here on. The kind still counts as known: show and
    // hide do nothing, where a kind never registered makes them throw.
    platform::Object::destroyImmediate(&x.sceneObject());
    EXPECT_NO_THROW(manager.show(Kind::X));
    EXPECT_NO_THROW(manager.hide(Kind::X));
    frames(2);
    EXPECT_TRUE(journal.empty());
}

TEST_F(BaseUIManagerTest, ProgrammingErrorsThrowWithTheirMessages) {
    menu(Kind::Root, "Root");
    // Returns the exception's text, or "no exception" when nothing is thrown, so a missing error
    // fails as a readable text mismatch.
    auto message = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string("no exception");
    };
    EXPECT_EQ(message([&] { manager.show(Kind::Unused); }),
              "[UIManager::show] Type: 'Unused' could no be found in dictionary!");
    EXPECT_EQ(message([&] { manager.hide(Kind::Unused); }),
              "[UIManager::hide] Type: 'Unused' could no be found in dictionary!");
    EXPECT_THROW(manager.show(Kind::Unused), std::out_of_range);
    EXPECT_THROW(manager.push(Kind::Unused), std::out_of_range);
    EXPECT_THROW(manager.present(Kind::Unused), std::out_of_range);

    // From here the stack holds exactly the root, which is the count of 1 quoted in the expected
    // text.
    manager.initalize();
    const std::string belowRoot =
        " The menu stack holds 1 presentation(s); only what was pushed or presented over the root can go.";
    EXPECT_EQ(message([&] { manager.pop(); }), "[UIManager::pop]" + belowRoot);
    EXPECT_EQ(message([&] { manager.dismiss(0.35f); }), "[UIManager::dismiss]" + belowRoot);
    // The refused calls must leave the stack as it was, with the root still on it.
    EXPECT_EQ(stackKinds(), (std::vector<Kind>{Kind::Root}));
}

TEST_F(BaseUIManagerTest, ARootWithoutItsMenuComponentAndAnEmptyRegistryAreErrors) {
    EXPECT_THROW(manager.initalize(), std::out_of_range);

    RecordingMenu& root = menu(Kind::Root, "Root Canvas");
    menu(Kind::X, "X");
    // Destroys only the menu component. The scene object and its canvas remain, so the first
    // registered entry is still found and the error can name 'Root Canvas'.
    platform::Object::destroyImmediate(&root);
    try {
        manager.initalize();
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "[UIManager::Start] Canvas 'Root Canvas' does NOT HAVE UIBaseMenuCanvas component! Add "
                  "UIBaseMenuCanvas component to the Canvas.");
    }
}

TEST_F(BaseUIManagerTest, AnOperationDuringATransitionStartsAtOnceAndTheCurrentMenuStaysOnScreen) {
    RecordingMenu& root = menu(Kind::Root, "Root");
    RecordingMenu& x = menu(Kind::X, "X");
    started();
    manager.push(Kind::X);
    // Five of the push's 21 frames. Its end therefore falls 16 frames into the wait below and the
    // pop's end at 21, which gives the order of the last four journal entries.
    frames(5);
    manager.pop();
    EXPECT_EQ(stackKinds(), (std::vector<Kind>{Kind::Root}));
    frames(30);
    // Both ends ran their callbacks; the push's end found the root current again and left it active.
    EXPECT_EQ(journal, (Journal{"X.willAppear", "Root.willDisappear", "Root.willAppear", "X.willDisappear",
                                "X.didAppear", "Root.didDisappear", "Root.didAppear", "X.didDisappear"}));
    EXPECT_TRUE(active(root));
    EXPECT_FALSE(active(x));

    // Likewise a menu presented again while its dismissal runs.
    manager.present(Kind::X);
    frames(22);
    manager.dismiss(0.35f);
    frames(5);
    // The dismissal still has about 16 frames to run, and its end must not deactivate X, which is
    // the current presentation again.
    manager.present(Kind::X);
    frames(30);
    EXPECT_TRUE(active(x));
}

}  // namespace menu_test
