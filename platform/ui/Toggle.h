#pragma once
// Toggle: an on/off switch flipped by a click. onValueChanged(isOn) follows every change of the value,
// from a click or from setIsOn; setIsOnWithoutNotify changes it silently (to mirror saved data).
// An optional check mark graphic is enabled while the toggle is on.

#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/reflection/Reflected.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Toggle final : public Selectable {
    GELATOWER_REFLECTED(Toggle)

  public:
    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    Signal<bool>& onValueChanged() { return onValueChanged_; }

    void setCheckmark(Ref<Graphic> graphic);
    Ref<Graphic> checkmark() const { return checkmark_; }

    // Shows the authored check mark for the authored value, without a notification.
    void awake() override;

  protected:
    void onClick(const PointerEventData& data) override;

  private:
    void showCheckmark() const;

    bool isOn_ = false;
    Ref<Graphic> checkmark_;
    Signal<bool> onValueChanged_{"onValueChanged", this};
};

}  // namespace platform
