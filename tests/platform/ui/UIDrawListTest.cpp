/*
 * Builds small canvas hierarchies, turns them into a draw list and checks which graphics are
 * listed, in what order, and with what pixel rectangles, colours and texture coordinates. build()
 * takes no scene argument: it finds the canvases that the test has just made. Tests that change a
 * widget call build() again before they read the items. One test goes further and passes the list
 * through submitTo(), between beginFrame() and endFrame(), to a device that records the overlay
 * quads it is asked to render.
 */
#include "platform/ui/UIDrawList.h"

#include <gtest/gtest.h>

#include "UITest.h"
#include "platform/render/CameraData.h"
#include "platform/render/NullRenderDevice.h"
#include "platform/render/TextureData.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFont.h"

namespace platform {
namespace {

using UIDrawListTest = UITest;

TEST_F(UIDrawListTest, ListsVisibleGraphicsInDrawOrderInPixels) {
    // The canvas that sorts higher is created first, so finding Back at index 0 shows that sorting
    // order decides, not creation order.
    Canvas& overlay = makeCanvas("Overlay", 2, true);  // scale factor 0.5
    Canvas& base = makeCanvas("Base", 1, true);
    Image& back = makeWidget<Image>("Back", base.transform(), {0, 0, 1080, 1920});
    Image& front = makeWidget<Image>("Front", overlay.transform(), {100, 100, 200, 100});
    Image& child = makeWidget<Image>("Child", back.transform(), {0, 0, 10, 10});
    Image& hidden = makeWidget<Image>("Hidden", back.transform(), {0, 0, 10, 10});
    // Three of the six images drop out, each for its own reason: Hidden is inactive, Clear has a
    // colour alpha of 0, and NoRect sits on an object made without a RectTransform.
    hidden.sceneObject().setActive(false);
    Image& clear = makeWidget<Image>("Clear", back.transform(), {0, 0, 10, 10});
    clear.setColor({1, 1, 1, 0});
    SceneObject& noRect = SceneObject::create("NoRect", &back.transform());
    noRect.addComponent<Image>();

    UIDrawList list;
    list.build();
    const auto items = list.items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].rect, (UIRect{0, 0, 540, 960}));  // Back, on the lower canvas
    EXPECT_EQ(items[0].sortingOrder, 1);
    EXPECT_EQ(items[1].rect, (UIRect{0, 0, 5, 5}));       // its child, drawn after it
    EXPECT_EQ(items[2].rect, (UIRect{50, 50, 100, 50}));  // Front, on the upper canvas
    EXPECT_EQ(items[2].sortingOrder, 2);
    // With no fill cut the quad covers the whole rectangle: 100, 100, 200, 100 in canvas units,
    // times 0.5.
    EXPECT_EQ(items[2].quad.position, glm::vec2(50, 50));
    EXPECT_EQ(items[2].quad.size, glm::vec2(100, 50));
    (void)front;
    (void)child;
}

TEST_F(UIDrawListTest, AlphaMultipliesDownTheGroupsAndFillCutsTheSprite) {
    Canvas& canvas = makeCanvas("Canvas");
    RectTransform& panel = RectTransform::create("Panel", &canvas.transform());
    panel.setAnchors({0, 0}, {1, 1});
    panel.setSizeDelta({0, 0});
    CanvasGroup& outer = panel.sceneObject().addComponent<CanvasGroup>();
    outer.setAlpha(0.5f);
    Image& bar = makeWidget<Image>("Bar", panel.transform(), {10, 20, 200, 40});
    // A group on the widget's own object counts as well as the one on its parent.
    bar.sceneObject().addComponent<CanvasGroup>().setAlpha(0.5f);
    bar.setColor({1, 0, 0, 0.8f});
    bar.setSprite({Texture{3, 1}, {0.25f, 0.5f, 0.75f, 1.0f}, {64, 32}});
    bar.setFillMethod(ImageFillMethod::Horizontal);
    bar.setFillAmount(0.25f);

    UIDrawList list;
    list.build();
    ASSERT_EQ(list.items().size(), 1u);
    const UIDrawItem& item = list.items()[0];
    EXPECT_EQ(item.kind, UIDrawItem::Kind::Quad);
    EXPECT_EQ(item.rect, (UIRect{10, 20, 200, 40}));
    EXPECT_EQ(item.fillAmount, 0.25f);
    // The fill cuts the quad to 200 x 0.25 = 50 pixels, while the item's rect keeps the full width
    // of 200.
    EXPECT_EQ(item.quad.size, glm::vec2(50, 40));
    EXPECT_EQ(item.quad.texture, (Texture{3, 1}));
    // The four values are the minimum and maximum corners. The cut moves the right edge to 0.25 +
    // 0.25 x (0.75 - 0.25) = 0.375, so the sprite is cropped and not squeezed.
    EXPECT_EQ(item.quad.uvRect, glm::vec4(0.25f, 0.5f, 0.375f, 1.0f));
    // Outer group 0.5, own group 0.5 and colour 0.8 multiply to 0.2. The product is rounded, hence
    // the tolerant comparison.
    EXPECT_FLOAT_EQ(item.quad.colour.a, 0.2f);
    EXPECT_EQ(glm::vec3(item.quad.colour), glm::vec3(1, 0, 0));

    bar.setFillAmount(0.0f);  // an empty bar draws nothing
    list.build();
    EXPECT_TRUE(list.items().empty());
    // A full bar again, so the empty list that follows can come from the group's alpha alone.
    bar.setFillAmount(1.0f);
    outer.setAlpha(0.0f);  // a faded-out group draws nothing
    list.build();
    EXPECT_TRUE(list.items().empty());
}

TEST_F(UIDrawListTest, RoundedImagesTileTheirRectangleWithDiscQuartersAtTheCorners) {
    Canvas& canvas = makeCanvas("Canvas", 0, true);  // scale factor 0.5
    Image& panel = makeWidget<Image>("Panel", canvas.transform(), {100, 200, 400, 200});
    panel.setColor({0.2f, 0.4f, 0.8f, 1.0f});
    panel.setCornerRadius(40);  // 20 pixels
    UIDrawList list;
    list.build();
    const auto items = list.items();
    // Three plain quads and four corner quads. Each carries the whole panel's rect, and its own
    // part is in the quad.
    ASSERT_EQ(items.size(), 7u);
    float area = 0.0f;
    int corners = 0;
    for (const UIDrawItem& item : items) {
        EXPECT_EQ(item.rect, (UIRect{50, 100, 200, 100}));
        EXPECT_EQ(item.quad.colour, glm::vec4(0.2f, 0.4f, 0.8f, 1.0f));
        const UIRect part{item.quad.position.x, item.quad.position.y, item.quad.size.x, item.quad.size.y};
        EXPECT_GE(part.x, 50.0f);
        EXPECT_LE(part.max().x, 250.0f);
        EXPECT_GE(part.y, 100.0f);
        EXPECT_LE(part.max().y, 200.0f);
        area += part.width * part.height;
        if (item.cornerTexture) {
            ++corners;
            EXPECT_EQ(part.size(), glm::vec2(20, 20));
        }
    }
    EXPECT_FLOAT_EQ(area, 200.0f * 100.0f);  // no gaps, no overlaps
    EXPECT_EQ(corners, 4);
    // The top-right corner takes the disc's top-right quarter.
    const UIDrawItem& topRight = items[6];
    // The rectangle ends at x = 250 and y = 200, with y growing upwards, so a 20 pixel corner
    // starts at 230, 180.
    EXPECT_EQ(topRight.quad.position, glm::vec2(230, 180));
    EXPECT_EQ(topRight.quad.uvRect, glm::vec4(0.5f, 0.5f, 1.0f, 1.0f));

    // The radius stops at half the shorter side: a pill of one middle quad and four corners. A fill cut
    // or a sprite draws the plain rectangle.
    panel.setCornerRadius(1000);
    list.build();
    // The radius would be 500 pixels and is held to 50, half of the height of 100. The corners
    // then meet vertically, which leaves no side strips, and the middle quad is 200 - 2 x 50 = 100
    // wide.
    ASSERT_EQ(list.items().size(), 5u);
    EXPECT_EQ(list.items()[0].quad.size, glm::vec2(100, 100));
    EXPECT_EQ(list.items()[1].quad.size, glm::vec2(50, 50));
    panel.setFillMethod(ImageFillMethod::Horizontal);
    panel.setFillAmount(0.5f);
    list.build();
    EXPECT_EQ(list.items().size(), 1u);
}

// Counts the textures made and keeps the last frame's overlay.
class RecordingDevice : public NullRenderDevice {
  public:
    int texturesMade = 0;
    std::vector<OverlayQuad> overlay;

    Texture createTexture(const TextureData& data) override {
        ++texturesMade;
        return NullRenderDevice::createTexture(data);
    }

  protected:
    void render(const Frame& frame, RenderStats& stats) override {
        // The quads are copied so that the test can read them after endFrame(). Assigning replaces
        // the previous frame's quads, so two frames leave 14 entries and not 28.
        overlay.assign(frame.overlay.begin(), frame.overlay.end());
        NullRenderDevice::render(frame, stats);
    }
};

TEST_F(UIDrawListTest, CornersAreSubmittedWithOneDiscTextureMadeOnceForTheDevice) {
    Canvas& canvas = makeCanvas("Canvas");
    makeWidget<Image>("A", canvas.transform(), {0, 0, 100, 100}).setCornerRadius(10);
    makeWidget<Image>("B", canvas.transform(), {200, 0, 100, 100}).setCornerRadius(10);
    RecordingDevice device;
    UIDrawList list;
    list.build();
    // The same build is submitted in two frames, so a disc made per frame or per image would raise
    // the count above 1.
    for (int frame = 0; frame < 2; ++frame) {
        device.beginFrame(CameraData{});
        list.submitTo(device);
        device.endFrame();
    }
    EXPECT_EQ(device.texturesMade, 1);
    ASSERT_EQ(device.overlay.size(), 14u);
    Texture disc = device.overlay[3].texture;
    EXPECT_TRUE(device.hasTexture(disc));
    // Each image gives a run of seven: places 0 to 2 are untextured and places 3 to 6 use the
    // disc. Index 7 is thus the first plain quad of B.
    for (size_t i = 0; i < device.overlay.size(); ++i)
        EXPECT_EQ(device.overlay[i].texture, i % 7 < 3 ? Texture{} : disc) << i;
}

TEST_F(UIDrawListTest, TextsBecomeRunsAtTheirPixelSize) {
    if (!UIFont::defaultFont().loaded()) GTEST_SKIP() << "DejaVu Sans is not installed";
    Canvas& canvas = makeCanvas("Canvas", 0, true);  // scale factor 0.5
    Text& text = makeWidget<Text>("Level", canvas.transform(), {0, 0, 1080, 200});
    text.setText("Level 12");
    text.setFontSize(60);
    text.setColor({0, 0, 1, 1});
    text.transform().setLocalScale({2, 2, 1});  // a pop-in animation at its overshoot
    UIDrawList list;
    list.build();
    ASSERT_EQ(list.items().size(), 1u);
    const UIDrawItem& item = list.items()[0];
    EXPECT_EQ(item.kind, UIDrawItem::Kind::Text);
    EXPECT_EQ(item.text.text, "Level 12");
    EXPECT_EQ(item.text.size, 60);  // 60 units x 0.5 pixels per unit x scale 2
    EXPECT_EQ(item.text.colour, glm::vec4(0, 0, 1, 1));
    // An empty string leaves nothing to draw, although the widget itself stays active.
    text.setText("");
    list.build();
    EXPECT_TRUE(list.items().empty());
}

}  // namespace
}  // namespace platform
