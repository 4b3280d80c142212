#include "platform/ui/Button.h"
#include "platform/reflection/Reflect.h"

namespace platform {

// Its click is wired by code (onClick()).
GELATOWER_REFLECT(Button, Selectable) {}

void Button::onClick(const PointerEventData& /*data*/) {
    onClick_.emit();
}

}  // namespace platform
