#include "platform/ui/UIDrawList.h"

#include <gtest/gtest.h>

#include "UITest.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFont.h"

namespace platform {
namespace {

using UIDrawListTest = UITest;

TEST_F(UIDrawListTest, ListsVisibleGraphicsInDrawOrderInPixels) {
    Canvas& overlay = makeCanvas("Overlay", 2, true);  // scale factor 0.5
    Canvas& base = makeCanvas("Base", 1, true);
    Image& back = makeWidget<Image>("Back", base.transform(), {0, 0, 1080, 1920});
    Image& front = makeWidget<Image>("Front", overlay.transform(), {100, 100, 200, 100});
    Image& child = makeWidget<Image>("Child", back.transform(), {0, 0, 10, 10});
    Image& hidden = makeWidget<Image>("Hidden", back.transform(), {0, 0, 10, 10});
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
    EXPECT_EQ(item.quad.size, glm::vec2(50, 40));
    EXPECT_EQ(item.quad.texture, (Texture{3, 1}));
    EXPECT_EQ(item.quad.uvRect, glm::vec4(0.25f, 0.5f, 0.375f, 1.0f));
    EXPECT_FLOAT_EQ(item.quad.colour.a, 0.2f);
    EXPECT_EQ(glm::vec3(item.quad.colour), glm::vec3(1, 0, 0));

    bar.setFillAmount(0.0f);  // an empty bar draws nothing
    list.build();
    EXPECT_TRUE(list.items().empty());
    bar.setFillAmount(1.0f);
    outer.setAlpha(0.0f);  // a faded-out group draws nothing
    list.build();
    EXPECT_TRUE(list.items().empty());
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
    text.setText("");
    list.build();
    EXPECT_TRUE(list.items().empty());
}

}  // namespace
}  // namespace platform
