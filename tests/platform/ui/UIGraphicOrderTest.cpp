// The draw order of canvases: ascending sorting order, equal orders in hierarchy order, whatever order the
// canvases came to life in.

#include "platform/ui/UIGraphicOrder.h"

#include <gtest/gtest.h>

#include <vector>

#include "UITest.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"

namespace platform {
namespace {

using UIGraphicOrderTest = UITest;

std::vector<std::string> order(UIGraphicOrder& graphics) {
    graphics.collect();
    std::vector<std::string> names;
    for (const UIGraphicOrder::Entry& entry : graphics.entries()) names.push_back(entry.canvas->name());
    return names;
}

// A canvas whose own object carries an image, so the canvas shows up in the order once.
Canvas& canvasWithImage(const std::string& name, int sortingOrder, Transform* parent = nullptr) {
    RectTransform& rt = RectTransform::create(name, parent);
    Canvas& canvas = rt.sceneObject().addComponent<Canvas>();
    canvas.setSortingOrder(sortingOrder);
    rt.sceneObject().addComponent<Image>();
    return canvas;
}

TEST_F(UIGraphicOrderTest, EqualOrdersDrawInHierarchyOrderAcrossScenesRootsAndNesting) {
    Engine& engine = Engine::current();
    Scene& first = engine.activeScene();
    Scene& second = engine.createScene("Second");
    engine.setActiveScene(second);
    Canvas& late = canvasWithImage("SecondSceneRoot", 0);
    engine.setActiveScene(first);
    SceneObject& holder = SceneObject::create("Holder");
    SceneObject& inner = SceneObject::create("Inner", &holder.transform());
    Canvas& deep = canvasWithImage("Deep", 0, &inner.transform());
    Canvas& top = canvasWithImage("Top", 0);
    Canvas& onTop = canvasWithImage("OrderOne", 1);
    // The holder's own canvas comes to life last but stands above its nested one.
    canvasWithImage("HolderCanvas", 0, nullptr);
    Canvas& holderCanvas = holder.addComponent<Canvas>();
    holder.addComponent<RectTransform>();
    holder.addComponent<Image>();
    (void)late, (void)deep, (void)top, (void)onTop, (void)holderCanvas;

    UIGraphicOrder graphics;
    EXPECT_EQ(order(graphics), (std::vector<std::string>{"Holder", "Deep", "Top", "HolderCanvas",
                                                         "SecondSceneRoot", "OrderOne"}));

    // Hidden canvases leave the order; shown again, they take their hierarchy place, not the last one.
    deep.setEnabled(false);
    inner.setActive(false);
    top.sceneObject().setActive(false);
    EXPECT_EQ(order(graphics),
              (std::vector<std::string>{"Holder", "HolderCanvas", "SecondSceneRoot", "OrderOne"}));
    top.sceneObject().setActive(true);
    inner.setActive(true);
    deep.setEnabled(true);
    EXPECT_EQ(order(graphics), (std::vector<std::string>{"Holder", "Deep", "Top", "HolderCanvas",
                                                         "SecondSceneRoot", "OrderOne"}));
    Object::destroyImmediate(&deep.sceneObject());
    EXPECT_EQ(order(graphics),
              (std::vector<std::string>{"Holder", "Top", "HolderCanvas", "SecondSceneRoot", "OrderOne"}));
}

}  // namespace
}  // namespace platform
