/*
 * Exposes the colour and raycast flag to reflection and looks up the rectangle on the widget's own
 * object.
 */
#include "platform/ui/Graphic.h"

#include "platform/reflection/Reflect.h"
#include "platform/ui/RectTransform.h"

namespace platform {

GELATOWER_REFLECT(Graphic, Component) {
    type.field("color", &Graphic::color_).field("raycastTarget", &Graphic::raycastTarget_);
}

RectTransform* Graphic::rectTransform() const {
    return getComponent<RectTransform>();
}

}  // namespace platform
