#include "platform/ui/UIGraphicOrder.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {

int depthOf(const Transform* t) {
    int depth = 0;
    for (; t->parent(); t = t->parent()) ++depth;
    return depth;
}

// Whether `a` comes before `b` in hierarchy order: scenes in load order, then roots in scene order, then
// depth-first (a parent before its children, earlier siblings before later ones).
bool beforeInHierarchy(const Transform* a, const Transform* b) {
    const int da = depthOf(a), db = depthOf(b);
    for (int d = da; d > db; --d) a = a->parent();
    for (int d = db; d > da; --d) b = b->parent();
    // One is an ancestor of the other (or both are the same): the ancestor comes first.
    if (a == b) return da < db;
    while (a->parent() != b->parent()) a = a->parent(), b = b->parent();
    if (a->parent()) return a->siblingIndex() < b->siblingIndex();
    const Scene& sa = a->sceneObject().scene();
    const Scene& sb = b->sceneObject().scene();
    if (&sa != &sb) {
        const std::vector<Scene*>& scenes = Scene::loadedScenes();
        return std::find(scenes.begin(), scenes.end(), &sa) < std::find(scenes.begin(), scenes.end(), &sb);
    }
    return a->siblingIndex() < b->siblingIndex();
}

}  // namespace

void UIGraphicOrder::collect() {
    const std::vector<Canvas*>& live = Canvas::live();
    canvases_.assign(live.begin(), live.end());
    entries_.clear();
    // Insertion sort: free of allocations, and canvases are few.
    auto before = [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return beforeInHierarchy(&a->transform(), &b->transform());
    };
    for (size_t i = 1; i < canvases_.size(); ++i) {
        Canvas* c = canvases_[i];
        size_t j = i;
        for (; j > 0 && before(c, canvases_[j - 1]); --j) canvases_[j] = canvases_[j - 1];
        canvases_[j] = c;
    }
    for (Canvas* canvas : canvases_) addGraphics(canvas->sceneObject(), *canvas, true);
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
