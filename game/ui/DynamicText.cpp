#include "game/ui/DynamicText.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/reflection/Reflect.h"
#include "platform/ui/Screen.h"

namespace {

// Places `rect` at `units` (its parent's canvas units), then moves it by `pixels` across the screen.
void place(platform::RectTransform& rect, float units, float pixels) {
    const platform::SceneObject* parent = rect.sceneObject().parentObject();
    const platform::RectTransform::Layout space =
        parent ? platform::RectTransform::layoutOf(*parent) : platform::RectTransform::Layout{};
    const float pixelsPerUnit = space.pixelsPerUnit * space.scale.x;
    rect.setAnchoredPosition({units + pixels / pixelsPerUnit, 0.0f});
}

}  // namespace

void DynamicText::update() {
    platform::Text* text = textBox.get();
    platform::RectTransform* icon = flag.get();
    if (!text || !icon) return;
    platform::RectTransform* textRect = text->rectTransform();
    if (!textRect) return;
    // Layout is computed when asked, so the widths read here are those of this frame's text.
    const float width = text->preferredWidth();
    const float half = icon->sizeDelta().x * 0.5f;
    const float spread = offset * static_cast<float>(platform::Screen::width()) * 0.5f;
    place(*icon, half - width * 0.5f, -spread);
    place(*textRect, half, spread);
}

GELATOWER_REFLECT(DynamicText, platform::Component) {
    type.field("textBox", &DynamicText::textBox)
        .field("flag", &DynamicText::flag)
        .field("offset", &DynamicText::offset);
}
