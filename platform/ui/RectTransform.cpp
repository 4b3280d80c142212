/*
 * Resolves a widget's rectangle by recursion: layout() asks layoutOf() for the parent's layout,
 * which calls layout() on the nearest ancestor that has one, up to a canvas or the bare screen.
 * Nothing is cached, so each query walks the ancestors again. The rectangle, corner and point
 * queries all convert one Layout, while the setters work backwards from the wanted place to
 * anchoredPosition and sizeDelta.
 */
#include "platform/ui/RectTransform.h"

#include <glm/common.hpp>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/reflection/Reflect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"

namespace platform {

GELATOWER_REFLECT(RectTransform, Component) {
    type.field("anchorMin", &RectTransform::anchorMin_)
        .field("anchorMax", &RectTransform::anchorMax_)
        .field("pivot", &RectTransform::pivot_)
        .field("anchoredPosition", &RectTransform::anchoredPosition_)
        .field("sizeDelta", &RectTransform::sizeDelta_);
}
namespace {

RectTransform::Layout canvasLayout(Canvas& canvas) {
    RectTransform::Layout out;
    const glm::vec2 size = canvas.size();
    out.rect = {0.0f, 0.0f, size.x, size.y};
    out.pixelsPerUnit = canvas.scaleFactor();
    out.canvas = &canvas;
    return out;
}

RectTransform::Layout screenLayout() {
    RectTransform::Layout out;
    out.rect = {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    return out;
}

}  // namespace

RectTransform& RectTransform::create(std::string name, Transform* parent) {
    return SceneObject::create(std::move(name), parent).addComponent<RectTransform>();
}

// The change is split by the pivot so that the opposite corner stays put. With pivot 0.5,
// sizeDelta 100 and position 0, offsetMin is -50; setting -70 gives change -20, sizeDelta 120 and
// position -10, so offsetMax is still -10 + 60 = 50.
void RectTransform::setOffsetMin(glm::vec2 offset) {
    const glm::vec2 change = offset - offsetMin();
    sizeDelta_ -= change;
    anchoredPosition_ += change * (glm::vec2(1.0f) - pivot_);
}

void RectTransform::setOffsetMax(glm::vec2 offset) {
    const glm::vec2 change = offset - offsetMax();
    sizeDelta_ += change;
    anchoredPosition_ += change * pivot_;
}

RectTransform::Layout RectTransform::layoutOf(const SceneObject& object) {
    // An object with neither component is passed over, so its localScale does not reach the
    // widgets below it.
    for (const SceneObject* o = &object; o; o = o->parentObject()) {
        if (Canvas* canvas = o->getComponent<Canvas>()) return canvasLayout(*canvas);
        if (const RectTransform* rt = o->getComponent<RectTransform>()) return rt->layout();
    }
    return screenLayout();
}

RectTransform::Layout RectTransform::layout() const {
    // A canvas on the same object ends the recursion: anchors, sizeDelta and localScale are not
    // read.
    if (Canvas* own = getComponent<Canvas>()) return canvasLayout(*own);
    const SceneObject* parentObject = sceneObject().parentObject();
    const Layout parent = parentObject ? layoutOf(*parentObject) : screenLayout();

    const glm::vec2 parentMin = parent.rect.min();
    const glm::vec2 parentSize = parent.rect.size();
    const glm::vec2 a0 = parentMin + anchorMin_ * parentSize;
    const glm::vec2 a1 = parentMin + anchorMax_ * parentSize;
    const glm::vec2 size = (a1 - a0) + sizeDelta_;
    const glm::vec2 pivotPoint = a0 + (a1 - a0) * pivot_ + anchoredPosition_;
    const glm::vec3& localScale = transform().localScale();

    Layout out;
    // Local space has the pivot at zero: pivot 0.5 and size 200 x 100 give min (-100, -50).
    // Children therefore measure their anchors from parentMin, not from zero.
    out.rect = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    // The pivot point lies in the parent's space, so only the parent's scale applies to it. The
    // widget's own scale enters out.scale alone, which keeps the pivot in place when the widget is
    // scaled.
    out.origin = parent.origin + parent.scale * pivotPoint;
    out.scale = parent.scale * glm::vec2(localScale.x, localScale.y);
    out.pixelsPerUnit = parent.pixelsPerUnit;
    out.canvas = parent.canvas;
    return out;
}

UIRect RectTransform::rect() const {
    return layout().rect;
}

UIRect RectTransform::Layout::pixelRect() const {
    // A negative scale mirrors the rectangle; the pixel rectangle stays the same area.
    const glm::vec2 a = (origin + scale * rect.min()) * pixelsPerUnit;
    const glm::vec2 b = (origin + scale * rect.max()) * pixelsPerUnit;
    const glm::vec2 lo = glm::min(a, b);
    const glm::vec2 hi = glm::max(a, b);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

UIRect RectTransform::screenRect() const {
    return layout().pixelRect();
}

std::array<glm::vec3, 4> RectTransform::worldCorners() const {
    const UIRect r = screenRect();
    // Built from the normalised pixel rectangle, so the corner order holds for a mirrored widget
    // too.
    return {glm::vec3(r.x, r.y, 0.0f), glm::vec3(r.x, r.y + r.height, 0.0f),
            glm::vec3(r.x + r.width, r.y + r.height, 0.0f), glm::vec3(r.x + r.width, r.y, 0.0f)};
}

glm::vec2 RectTransform::screenToLocal(glm::vec2 pixels) const {
    const Layout l = layout();
    // Undoes the layout mapping in reverse order: pixels to canvas units, then the origin, then
    // the scale.
    const glm::vec2 canvasPoint = pixels / l.pixelsPerUnit;
    const glm::vec2 d = canvasPoint - l.origin;
    // A zero scale collapses the widget onto its pivot; every point then maps there.
    return {l.scale.x != 0.0f ? d.x / l.scale.x : 0.0f, l.scale.y != 0.0f ? d.y / l.scale.y : 0.0f};
}

glm::vec2 RectTransform::screenPosition() const {
    const Layout l = layout();
    return l.origin * l.pixelsPerUnit;
}

void RectTransform::setScreenPosition(glm::vec2 pixels) {
    const Layout own = layout();
    const SceneObject* parentObject = sceneObject().parentObject();
    // anchoredPosition is multiplied by the parent's scale on its way to the canvas, so the
    // distance is divided by it here. With 2 pixels per unit and parent scale 0.5, moving 10
    // pixels is 5 canvas units, hence 10 added to the position.
    const glm::vec2 parentScale = parentObject ? layoutOf(*parentObject).scale : glm::vec2(1.0f);
    const glm::vec2 d = pixels / own.pixelsPerUnit - own.origin;
    if (parentScale.x != 0.0f) anchoredPosition_.x += d.x / parentScale.x;
    if (parentScale.y != 0.0f) anchoredPosition_.y += d.y / parentScale.y;
}

Canvas* RectTransform::canvas() const {
    return layout().canvas;
}

}  // namespace platform
