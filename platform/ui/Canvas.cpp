/*
 * Lists the canvas with the engine from onEnable to onDisable, and derives its size in canvas
 * units from the live screen size and the scaler on its object.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/Engine.h"
#include "platform/reflection/Reflect.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Screen.h"

namespace platform {

GELATOWER_REFLECT(Canvas, Component) {
    type.field("sortingOrder", &Canvas::sortingOrder_);
}

const std::vector<Canvas*>& Canvas::live() {
    return Engine::enabledMembers<Canvas>();
}

void Canvas::onEnable() {
    Engine::current().enabled<Canvas>().add(*this);
}

void Canvas::onDisable() {
    Engine::current().enabled<Canvas>().remove(*this);
}

float Canvas::scaleFactor() const {
    const CanvasScaler* scaler = getComponent<CanvasScaler>();
    // A disabled scaler counts as none. With factor 2, a 1080 x 1920 screen measures 540 x 960
    // units.
    return scaler && scaler->enabled() ? scaler->scaleFactor() : 1.0f;
}

glm::vec2 Canvas::size() const {
    return glm::vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) /
           scaleFactor();
}

}  // namespace platform
