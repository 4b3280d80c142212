/*
 * Keeps a chosen index within a list of options and mirrors the chosen text in a caption. Value
 * changes are clamped and shown first and signalled last, so listeners find the new value and
 * caption in place.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>
#include "platform/reflection/Reflect.h"

namespace platform {

GELATOWER_REFLECT(Dropdown, Selectable) {
    type.field("options", &Dropdown::options_)
        .field("value", &Dropdown::value_)
        .field("caption", &Dropdown::caption_);
}

void Dropdown::awake() {
    setValueWithoutNotify(value_);
}

void Dropdown::setOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    const int previous = value_;
    // Must precede showCaption, which indexes options_ with value_ unchecked. With three new
    // options a value of 4 becomes 2. Only the index is compared below, so new text at the same
    // index sends no signal.
    value_ = clamped(value_);
    showCaption();
    if (value_ != previous) onValueChanged_.emit(value_);
}

void Dropdown::setValue(int value) {
    const int previous = value_;
    setValueWithoutNotify(value);
    if (value_ != previous) onValueChanged_.emit(value_);
}

void Dropdown::setValueWithoutNotify(int value) {
    value_ = clamped(value);
    showCaption();
}

void Dropdown::setCaption(Ref<Text> caption) {
    caption_ = caption;
    showCaption();
}

int Dropdown::clamped(int value) const {
    // Without this the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (options_.empty()) return 0;
    return std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::showCaption() const {
    Text* caption = caption_.get();
    if (!caption) return;
    caption->setText(options_.empty() ? std::string_view() : std::string_view(options_[value_]));
}

void Dropdown::onClick(const PointerEventData& /*data*/) {
    if (options_.empty()) return;
    setValue((value_ + 1) % static_cast<int>(options_.size()));
}

}  // namespace platform
