/*
 * Checks the arithmetic that turns anchors, pivot, position and size into a rectangle, both in
 * canvas units around the pivot and in screen pixels. The tests set layout values on widgets below
 * a canvas and read the results back straight away, without running a frame. Both axes start at
 * the bottom-left, with y growing upwards. Later tests add nesting, local scale, the way back from
 * pixels to layout values, and widgets with no canvas above them. With the fixture's factor of
 * 0.5, a pixel value is half the canvas value.
 */
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "UITest.h"

namespace platform {
namespace {

// The canvas is 1080 x 1920 canvas units on a 540 x 960 screen (scale factor 0.5).
class RectTransformTest : public UITest {
  protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = &makeCanvas("Canvas", 0, true);
    }
    // Tests call this repeatedly in loops and the widgets stay under the canvas. That does no
    // harm, because a widget is laid out from its parent's rectangle and not from its siblings.
    RectTransform& child(const std::string& name = "Widget") {
        return RectTransform::create(name, &canvas->transform());
    }
    // Null until SetUp has run, and set anew for each test.
    Canvas* canvas = nullptr;
};

// Allows a thousandth of a unit for float rounding in the scaling and anchor products.
void expectRect(const UIRect& actual, const UIRect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

TEST_F(RectTransformTest, PlacesRectanglesByAnchorsPivotAndSize) {
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        // The lower-left corner is minus pivot times size, so a centred pivot on 200 x 100 gives
        // (-100, -50).
        UIRect local;   // canvas units, relative to the pivot
        UIRect screen;  // pixels
    };
    // The size is the anchor span plus sizeDelta, and the pivot sits at anchoredPosition from the
    // matching point between the anchors. For the vertical band the span is 0.25 * 1080 = 270,
    // plus 30 makes 300 units, or 150 pixels. For the top band the pivot is on the upper edge at
    // 1920 - 10 = 1910, so the lower edge is at 1910 - 150 = 1760, or pixel 880.
    const Case cases[] = {
        {"centred point anchors",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {-100, -50, 200, 100},
         {220, 455, 100, 50}},
        {"bottom-left pivot moved",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {10, 20},
         {200, 100},
         {0, 0, 200, 100},
         {275, 490, 100, 50}},
        {"top-right pivot at the top-right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {0, 0},
         {300, 120},
         {-300, -120, 300, 120},
         {390, 900, 150, 60}},
        {"full stretch",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {-540, -960, 1080, 1920},
         {0, 0, 540, 960}},
        {"stretch with a margin of 50 x 100",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-100, -200},
         {-490, -860, 980, 1720},
         {25, 50, 490, 860}},
        {"stretch, pivot bottom-left, moved",
         {0, 0},
         {1, 1},
         {0, 0},
         {40, 60},
         {-100, -200},
         {0, 0, 980, 1720},
         {20, 30, 490, 860}},
        {"horizontal band at the top",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, -10},
         {0, 150},
         {-540, -150, 1080, 150},
         {0, 880, 540, 75}},
        {"vertical band on the left, wider than its anchors",
         {0, 0},
         {0.25f, 1},
         {0, 0.5f},
         {0, 0},
         {30, 0},
         {0, -960, 300, 1920},
         {0, 0, 150, 960}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform& rt = child();
        rt.setAnchors(c.anchorMin, c.anchorMax);
        rt.setPivot(c.pivot);
        rt.setAnchoredPosition(c.anchoredPosition);
        rt.setSizeDelta(c.sizeDelta);
        expectRect(rt.rect(), c.local);
        expectRect(rt.screenRect(), c.screen);
        EXPECT_EQ(rt.canvas(), canvas);
    }
}

TEST_F(RectTransformTest, OffsetsAreTheCornersRelativeToTheAnchors) {
    struct Case {
        glm::vec2 pivot, anchoredPosition, sizeDelta;
        glm::vec2 offsetMin, offsetMax;
    };
    // offsetMin is anchoredPosition - pivot * sizeDelta, and offsetMax is that plus sizeDelta. In
    // the last case -0.25 * 400 = -100 and -0.75 * 400 = -300, and adding 400 to each gives (300,
    // 100). The anchors play no part in it.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0, 0}, {-100, -200}, {50, 100}, {-50, -100}},
        {{0, 0}, {10, 20}, {200, 100}, {10, 20}, {210, 120}},
        {{1, 1}, {10, 20}, {200, 100}, {-190, -80}, {10, 20}},
        {{0.25f, 0.75f}, {0, 0}, {400, 400}, {-100, -300}, {300, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pivot " << c.pivot.x << "," << c.pivot.y);
        RectTransform& rt = child();
        rt.setAnchors({0.2f, 0.1f}, {0.8f, 0.6f});
        rt.setPivot(c.pivot);
        rt.setAnchoredPosition(c.anchoredPosition);
        rt.setSizeDelta(c.sizeDelta);
        EXPECT_EQ(rt.offsetMin(), c.offsetMin);
        EXPECT_EQ(rt.offsetMax(), c.offsetMax);
        // The corners really are the anchor points plus the offsets: anchors span (216, 192) to (864, 1152).
        const UIRect screen = rt.screenRect();
        // For the pivot (1, 1) case: left (216 - 190) / 2 = 13 and right (864 + 10) / 2 = 437
        // pixels, which is half of the anchor span 648 plus 200.
        EXPECT_NEAR(screen.x, (216 + c.offsetMin.x) * 0.5f, 1e-3f);
        EXPECT_NEAR(screen.y, (192 + c.offsetMin.y) * 0.5f, 1e-3f);
        EXPECT_NEAR(screen.x + screen.width, (864 + c.offsetMax.x) * 0.5f, 1e-3f);
        EXPECT_NEAR(screen.y + screen.height, (1152 + c.offsetMax.y) * 0.5f, 1e-3f);
    }
}

TEST_F(RectTransformTest, SettingOneOffsetKeepsTheOther) {
    // These pivots are exact in binary floating point, so the offsets can be compared with
    // EXPECT_EQ.
    for (glm::vec2 pivot : {glm::vec2(0.5f, 0.5f), glm::vec2(0, 0), glm::vec2(1, 0.25f)}) {
        SCOPED_TRACE(testing::Message() << "pivot " << pivot.x << "," << pivot.y);
        RectTransform& rt = child();
        rt.setAnchors({0, 0}, {1, 1});
        rt.setPivot(pivot);
        rt.setAnchoredPosition({12, -8});
        rt.setSizeDelta({-40, -60});
        const glm::vec2 max = rt.offsetMax();
        // Moving one corner has to change both size and position. With the centred pivot the
        // offsets start as (32, 22) and (-8, -38); the new minimum makes the size delta (-108,
        // -238) and the anchored position (46, 81), which leaves the maximum in place.
        rt.setOffsetMin({100, 200});
        EXPECT_EQ(rt.offsetMin(), glm::vec2(100, 200));
        EXPECT_EQ(rt.offsetMax(), max);
        rt.setOffsetMax({-30, -70});
        EXPECT_EQ(rt.offsetMax(), glm::vec2(-30, -70));
        EXPECT_EQ(rt.offsetMin(), glm::vec2(100, 200));
        // A stretched rectangle's size delta is then the span of the offsets.
        EXPECT_EQ(rt.sizeDelta(), glm::vec2(-130, -270));
        expectRect(rt.screenRect(), {50, 100, (1080 - 130) * 0.5f, (1920 - 270) * 0.5f});
    }
}

TEST_F(RectTransformTest, ChildrenLayOutInTheirParentsRectangle) {
    RectTransform& panel = child("Panel");
    panel.setAnchors({0, 0}, {0, 0});
    panel.setPivot({0, 0});
    panel.setAnchoredPosition({100, 200});
    panel.setSizeDelta({400, 600});
    RectTransform& inner = RectTransform::create("Inner", &panel.transform());
    inner.setAnchors({0.5f, 0}, {1, 0.5f});  // the bottom-right quarter
    inner.setSizeDelta({0, 0});
    // The panel covers x 100 to 500 and y 200 to 800, so these anchors span x 300 to 500 and y 200
    // to 500. The pivot was not set, and the expected corner shows that it defaults to the centre.
    expectRect(inner.rect(), {-100, -150, 200, 300});
    expectRect(inner.screenRect(), {150, 100, 100, 150});
    // A plain object in between passes its parent's rectangle through.
    SceneObject& plain = SceneObject::create("Plain", &panel.transform());
    RectTransform& deep = RectTransform::create("Deep", &plain.transform());
    deep.setAnchors({0, 0}, {1, 1});
    deep.setSizeDelta({0, 0});
    // Full stretch below the plain object gives the panel's own rectangle, 400 x 600 units at
    // (100, 200), halved to pixels.
    expectRect(deep.screenRect(), {50, 100, 200, 300});
}

TEST_F(RectTransformTest, LocalScaleScalesAboutThePivotAndCarriesToChildren) {
    RectTransform& panel = child("Panel");
    panel.setSizeDelta({400, 200});  // centred on the canvas centre (540, 960)
    // Changing the pivot leaves anchoredPosition at zero, so the pivot stays on the canvas centre
    // and the rectangle moves up to sit on top of it.
    panel.setPivot({0.5f, 0});
    RectTransform& inner = RectTransform::create("Inner", &panel.transform());
    inner.setAnchors({0, 0}, {1, 1});
    inner.setSizeDelta({0, 0});
    panel.transform().setLocalScale({0.5f, 0.5f, 1.0f});
    expectRect(panel.rect(), {-200, 0, 400, 200});  // rect() is before scaling
    // Scaling by 0.5 about (540, 960) leaves x 440 to 640 and y 960 to 1060 in canvas units; the
    // canvas factor halves that again to pixels. The inner widget fills the panel and must inherit
    // the same scale.
    expectRect(panel.screenRect(), {220, 480, 100, 50});
    expectRect(inner.screenRect(), {220, 480, 100, 50});
    // localPosition is not layout.
    panel.transform().setLocalPosition({300, 300, 0});
    expectRect(panel.screenRect(), {220, 480, 100, 50});
}

TEST_F(RectTransformTest, CornersAndScreenPointsAreInPixels) {
    RectTransform& rt = child();
    rt.setSizeDelta({200, 100});
    // The order is clockwise from the bottom-left, and callers that index the corners depend on
    // it.
    const auto corners = rt.worldCorners();
    EXPECT_EQ(corners[0], glm::vec3(220, 455, 0));  // bottom-left
    EXPECT_EQ(corners[1], glm::vec3(220, 505, 0));  // top-left
    EXPECT_EQ(corners[2], glm::vec3(320, 505, 0));  // top-right
    EXPECT_EQ(corners[3], glm::vec3(320, 455, 0));  // bottom-right
    EXPECT_EQ(rt.screenToLocal({270, 480}), glm::vec2(0, 0));
    // Local points are measured from the pivot in canvas units: (320 - 270) / 0.5 = 100 and (505 -
    // 480) / 0.5 = 50.
    EXPECT_EQ(rt.screenToLocal({320, 505}), glm::vec2(100, 50));
    // A zero scale puts the whole widget on one pixel and cannot be inverted, so the answer falls
    // back to the pivot instead of infinity or NaN.
    rt.transform().setLocalScale({0, 0, 1});
    EXPECT_EQ(rt.screenToLocal({320, 505}), glm::vec2(0, 0));
}

TEST_F(RectTransformTest, AScreenPositionPlacesThePivotOnAPixelThroughScaledParents) {
    RectTransform& panel = child("Panel");
    panel.setSizeDelta({400, 200});
    panel.transform().setLocalScale({0.5f, 0.25f, 1.0f});
    RectTransform& inner = RectTransform::create("Inner", &panel.transform());
    inner.setAnchors({0, 0}, {0, 0});  // the panel's bottom-left corner
    inner.setSizeDelta({40, 40});
    // screenPosition() is the pixel of the pivot, not of a corner, so the sizes of the widgets do
    // not enter into it as long as the pivot is centred on its anchors.
    EXPECT_EQ(panel.screenPosition(), glm::vec2(270, 480));  // the canvas centre, half a pixel a unit
    inner.setScreenPosition({300, 500});
    EXPECT_NEAR(inner.screenPosition().x, 300.0f, 1e-3f);
    EXPECT_NEAR(inner.screenPosition().y, 500.0f, 1e-3f);
    // From the corner (-200, -100): 30 pixels right of the panel's pivot are 60 canvas units, 120 of the
    // panel's halved units; 20 pixels up are 40 canvas units, 160 of its quartered ones.
    EXPECT_NEAR(inner.anchoredPosition().x, 200.0f + 120.0f, 1e-3f);
    EXPECT_NEAR(inner.anchoredPosition().y, 100.0f + 160.0f, 1e-3f);

    panel.transform().setLocalScale({0.0f, 1.0f, 1.0f});  // collapsed across: x cannot move
    const float x = inner.anchoredPosition().x;
    // With a horizontal scale of 0, every x inside the panel lands on pixel column 270, so no
    // anchored x could reach 100 and the old one is kept. The axes are solved separately, so y
    // must still arrive at 480.
    inner.setScreenPosition({100, 480});
    EXPECT_FLOAT_EQ(inner.anchoredPosition().x, x);
    EXPECT_NEAR(inner.screenPosition().y, 480.0f, 1e-3f);
}

TEST_F(RectTransformTest, TheCanvasRectangleIsTheWholeScreenAndFollowsIt) {
    RectTransform& own = *canvas->getComponent<RectTransform>();
    own.setSizeDelta({10, 10});  // driven by the canvas: ignored
    expectRect(own.screenRect(), {0, 0, 540, 960});
    RectTransform& full = child();
    full.setAnchors({0, 0}, {1, 1});
    full.setSizeDelta({0, 0});
    // The new size has to show in the very next query, with no frame run in between.
    Screen::setSize(1080, 2340);  // a taller phone: the canvas keeps its scale and grows in height
    expectRect(full.screenRect(), {0, 0, 1080, 2340});
    // rect() is in canvas units and screenRect() in pixels, hence the division. Taking the factor
    // from the canvas keeps this line independent of how the canvas works it out.
    EXPECT_NEAR(full.rect().width, 1080 / canvas->scaleFactor(), 1e-3f);
}

TEST_F(RectTransformTest, WithoutACanvasTheParentIsTheScreenInPixels) {
    RectTransform& loose = RectTransform::create("Loose");
    loose.setAnchors({0, 0}, {1, 1});
    loose.setSizeDelta({0, 0});
    // With no canvas there is no scale factor either, so one layout unit is one pixel and full
    // stretch covers 540 x 960.
    expectRect(loose.screenRect(), {0, 0, 540, 960});
    EXPECT_EQ(loose.canvas(), nullptr);
}

}  // namespace
}  // namespace platform
