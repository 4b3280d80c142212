#include "app/ClickCounter.h"

#include "platform/core/Log.h"
#include "platform/reflection/Reflect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace app {

using platform::Button;
using platform::Log;
using platform::Text;

// Named without the namespace, as the showcase scene writes it.
GELATOWER_REFLECT_NAMED(ClickCounter, platform::Component, "ClickCounter") {
    type.field("button", &ClickCounter::button)
        .field("label", &ClickCounter::label)
        .field("format", &ClickCounter::format);
}

void ClickCounter::onEnable() {
    Button* target = button.get();
    if (!target) {
        Log::warning("[ClickCounter::onEnable] '{0}' has no button to count", sceneObject().name());
        return;
    }
    subscription_ = target->onClick().subscribe([this] { clicked(); });
}

void ClickCounter::onDisable() {
    // Harmless when the button is gone already: its signal went with it.
    subscription_.reset();
}

void ClickCounter::clicked() {
    ++clicks_;
    const std::string count = std::to_string(clicks_);
    if (Text* text = label.get()) text->setText(Log::fill(format, &count, 1));
}

}  // namespace app
