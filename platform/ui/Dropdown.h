#pragma once
// Dropdown: a choice among text options. value is the index of the chosen option; onValueChanged(index)
// follows every change. A click moves to the next option (wrapping), which makes it a compact picker
// without a pop-up list. An optional caption text shows the chosen option.

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/reflection/Reflected.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace platform {

class Dropdown final : public Selectable {
    GELATOWER_REFLECTED(Dropdown)

  public:
    const std::vector<std::string>& options() const { return options_; }
    // Keeps the value when it is still in range, else clamps it (with a notification when it changes).
    void setOptions(std::vector<std::string> options);
    // 0 with no options.
    int value() const { return value_; }
    // Clamped to the options; notifies when the value changes.
    void setValue(int value);
    void setValueWithoutNotify(int value);
    Signal<int>& onValueChanged() { return onValueChanged_; }

    void setCaption(Ref<Text> caption);

    // Clamps the authored value to the authored options and shows it in the caption, without a
    // notification.
    void awake() override;

  protected:
    void onClick(const PointerEventData& data) override;

  private:
    int clamped(int value) const;
    void showCaption() const;

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<Text> caption_;
    Signal<int> onValueChanged_{"onValueChanged", this};
};

}  // namespace platform
