#pragma once
// Button: emits onClick when clicked while interactable.

#include "platform/core/Signal.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Button final : public Selectable {
  public:
    Signal<>& onClick() { return onClick_; }

  protected:
    void onClick(const PointerEventData& data) override;

  private:
    Signal<> onClick_{"onClick", this};
};

}  // namespace platform
