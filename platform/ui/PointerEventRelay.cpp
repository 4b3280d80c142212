#include "platform/ui/PointerEventRelay.h"

#include "platform/reflection/Reflect.h"

namespace platform {

// No authored fields: listeners subscribe to its signals in code.
GELATOWER_REFLECT(PointerEventRelay, Component) {}

}  // namespace platform
