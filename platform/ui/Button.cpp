#include "platform/ui/Button.h"

namespace platform {

void Button::onClick(const PointerEventData& /*data*/) {
    onClick_.emit();
}

}  // namespace platform
