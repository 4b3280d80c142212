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
    subscribed_ = target;
    subscription_ = target->onClick().subscribe([this] { clicked(); });
}

void ClickCounter::onDisable() {
    // The button may be gone already; its signal went with it.
    if (Button* target = subscribed_.get()) target->onClick().unsubscribe(subscription_);
    subscribed_ = nullptr;
    subscription_ = 0;
}

void ClickCounter::clicked() {
    ++clicks_;
    const std::string count = std::to_string(clicks_);
    if (Text* text = label.get()) text->setText(Log::fill(format, &count, 1));
}

}  // namespace app
