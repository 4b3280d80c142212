/*
 * Keeps the list of enabled canvases and derives a canvas's size from the screen and its scaler.
 * onEnable appends without looking for duplicates; onDisable removes every entry of this canvas.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/reflection/Reflect.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Screen.h"

namespace platform {

GELATOWER_REFLECT(Canvas, Component) {
    type.field("sortingOrder", &Canvas::sortingOrder_);
}

namespace {

std::vector<Canvas*>& liveCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

}  // namespace

const std::vector<Canvas*>& Canvas::live() {
    return liveCanvases();
}

void Canvas::onEnable() {
    liveCanvases().push_back(this);
}

void Canvas::onDisable() {
    std::vector<Canvas*>& canvases = liveCanvases();
    canvases.erase(std::remove(canvases.begin(), canvases.end(), this), canvases.end());
}

float Canvas::scaleFactor() const {
    const CanvasScaler* scaler = getComponent<CanvasScaler>();
    // A disabled scaler counts as none.
    return scaler && scaler->enabled() ? scaler->scaleFactor() : 1.0f;
}

// A 1920 x 1080 screen at scale factor 1.5 gives 1280 x 720 units.
glm::vec2 Canvas::size() const {
    return glm::vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) /
           scaleFactor();
}

}  // namespace platform
