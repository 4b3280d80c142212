#include "platform/ui/UIGraphicOrder.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void UIGraphicOrder::collect() {
    canvases_.clear();
    entries_.clear();
    for (Scene* scene : Scene::loadedScenes())
        for (SceneObject* root : scene->rootObjects()) findCanvases(*root);

    // Insertion sort: stable (hierarchy order among equal orders) and free of allocations; canvases are few.
    for (size_t i = 1; i < canvases_.size(); ++i) {
        Canvas* c = canvases_[i];
        size_t j = i;
        for (; j > 0 && canvases_[j - 1]->sortingOrder() > c->sortingOrder(); --j)
            canvases_[j] = canvases_[j - 1];
        canvases_[j] = c;
    }
    for (Canvas* canvas : canvases_) addGraphics(canvas->sceneObject(), *canvas, true);
}

void UIGraphicOrder::findCanvases(SceneObject& object) {
    if (!object.activeInHierarchy()) return;
    if (Canvas* canvas = object.getComponent<Canvas>(); canvas && canvas->enabled())
        canvases_.push_back(canvas);
    for (Transform* child : object.transform().children()) findCanvases(child->sceneObject());
}

void UIGraphicOrder::addGraphics(SceneObject& object, Canvas& canvas, bool isCanvasRoot) {
    if (!object.activeInHierarchy()) return;
    // A nested canvas draws its own subtree at its own order.
    if (!isCanvasRoot && object.getComponent<Canvas>()) return;
    Graphic* graphic = object.getComponent<Graphic>();
    if (graphic && graphic->enabled() && object.getComponent<RectTransform>())
        entries_.push_back({graphic, &canvas});
    for (Transform* child : object.transform().children()) addGraphics(child->sceneObject(), canvas, false);
}

}  // namespace platform
