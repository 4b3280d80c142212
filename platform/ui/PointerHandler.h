#pragma once
// PointerHandler: a component that takes pointer presses for the widgets of its object and their
// children. A press goes to the topmost raycast-target graphic under the pointer, then to the nearest
// enabled handler on that graphic's object or its ancestors. That handler keeps the pointer until it is
// released: it gets every drag of it and its release, wherever they happen; a release over the same handler
// is also a click.

#include "platform/core/Component.h"
#include "platform/ui/PointerEvent.h"

namespace platform {

class PointerHandler : public Component {
  public:
    virtual void onPointerDown(const PointerEventData& /*data*/) {}
    virtual void onPointerDrag(const PointerEventData& /*data*/) {}
    virtual void onPointerUp(const PointerEventData& /*data*/) {}
    virtual void onPointerClick(const PointerEventData& /*data*/) {}

  protected:
    PointerHandler() = default;
};

}  // namespace platform
