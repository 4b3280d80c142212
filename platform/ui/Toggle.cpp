/*
 * Keeps the switch's value, check mark and listeners in step. Clicks and setIsOn() share one path,
 * which updates the check mark before listeners are told; setting the value it already has
 * notifies nobody.
 */
#include "platform/ui/Toggle.h"
#include "platform/reflection/Reflect.h"

namespace platform {

GELATOWER_REFLECT(Toggle, Selectable) {
    type.field("isOn", &Toggle::isOn_).field("checkmark", &Toggle::checkmark_);
}

void Toggle::awake() {
    showCheckmark();
}

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    setIsOnWithoutNotify(on);
    onValueChanged_.emit(isOn_);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showCheckmark();
}

void Toggle::setCheckmark(Ref<Graphic> graphic) {
    checkmark_ = graphic;
    showCheckmark();
}

void Toggle::showCheckmark() const {
    if (Graphic* mark = checkmark_.get()) mark->setEnabled(isOn_);
}

void Toggle::onClick(const PointerEventData& /*data*/) {
    setIsOn(!isOn_);
}

}  // namespace platform
