#pragma once
// Selectable: base of the widgets a click acts on (Button, Toggle, Dropdown). A click counts only while
// the widget is interactable: its own flag, and every CanvasGroup above it interactable.

#include "platform/reflection/Reflected.h"
#include "platform/ui/PointerHandler.h"

namespace platform {

class Selectable : public PointerHandler {
    GELATOWER_REFLECTED(Selectable)

  public:
    // The widget's own flag, default true.
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    // Own flag, CanvasGroups, and the component active and enabled.
    bool isInteractable() const;

    void onPointerClick(const PointerEventData& data) final;

  protected:
    Selectable() = default;
    virtual void onClick(const PointerEventData& data) = 0;

  private:
    bool interactable_ = true;
};

}  // namespace platform
