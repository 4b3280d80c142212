#pragma once
// A fresh engine and a default screen per test, with helpers that build canvases and widgets.

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "support/EngineTest.h"

namespace platform {

class UITest : public testing_support::EngineTest {
  protected:
    void SetUp() override { Screen::resetState(); }
    void TearDown() override { Screen::resetState(); }

    // A canvas object with a RectTransform and, when `referenceScaled`, a 1080 x 1920 scaler matching
    // width and height equally.
    static Canvas& makeCanvas(const std::string& name, int sortingOrder = 0, bool referenceScaled = false) {
        RectTransform& rt = RectTransform::create(name);
        Canvas& canvas = rt.sceneObject().addComponent<Canvas>();
        canvas.setSortingOrder(sortingOrder);
        if (referenceScaled) rt.sceneObject().addComponent<CanvasScaler>().setMatchWidthOrHeight(0.5f);
        return canvas;
    }

    // A widget at bottom-left anchors whose rectangle is `x, y, w, h` in the parent's units.
    template <typename Widget>
    static Widget& makeWidget(const std::string& name, Transform& parent, UIRect r) {
        RectTransform& rt = RectTransform::create(name, &parent);
        rt.setAnchors({0, 0}, {0, 0});
        rt.setPivot({0, 0});
        rt.setAnchoredPosition({r.x, r.y});
        rt.setSizeDelta({r.width, r.height});
        return rt.sceneObject().template addComponent<Widget>();
    }
};

}  // namespace platform
