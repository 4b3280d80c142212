#pragma once
// PointerEventRelay: passes the presses, drags and releases its widgets receive on as signals, for
// components that read raw pointer motion (a virtual joystick over a full-screen area). Each pointer
// pressed on the relay reports its drags and its release, even outside the relay's rectangle.

#include "platform/core/Signal.h"
#include "platform/ui/PointerHandler.h"

namespace platform {

class PointerEventRelay final : public PointerHandler {
  public:
    Signal<const PointerEventData&>& pointerDown() { return down_; }
    Signal<const PointerEventData&>& pointerUp() { return up_; }
    Signal<const PointerEventData&>& pointerDrag() { return drag_; }

    void onPointerDown(const PointerEventData& data) override { down_.emit(data); }
    void onPointerDrag(const PointerEventData& data) override { drag_.emit(data); }
    void onPointerUp(const PointerEventData& data) override { up_.emit(data); }

  private:
    Signal<const PointerEventData&> down_{"pointerDown", this};
    Signal<const PointerEventData&> up_{"pointerUp", this};
    Signal<const PointerEventData&> drag_{"pointerDrag", this};
};

}  // namespace platform
