/*
 * Collects one timed mark per feedback and turns the live ones into boxes, each placed by its
 * position in the list.
 */
#include "framework/haptics/HapticDebugger.h"

#include <algorithm>

#include "platform/reflection/Reflect.h"

namespace Morv {

void HapticDebugger::start() {
    _lastFeedbacks.clear();
}

void HapticDebugger::update() {
    // Erasing keeps the order of the rest, so when mark 0 expires, mark 1 becomes index 0 and its
    // box moves one slot left.
    std::erase_if(_lastFeedbacks, [](const HapticFeedbackData& mark) { return mark.isComplete(); });
}

void HapticDebugger::Feedback(HapticFeedbackType type) {
    _lastFeedbacks.emplace_back(type);
}

std::vector<platform::OverlayQuad> HapticDebugger::marks() const {
    std::vector<platform::OverlayQuad> boxes;
    boxes.reserve(_lastFeedbacks.size());
    for (size_t i = 0; i < _lastFeedbacks.size(); ++i)
        boxes.push_back(_lastFeedbacks[i].debug(static_cast<int>(i), _debugTexture));
    return boxes;
}

// In the namespace, so that the registration is the friend the class declares.
GELATOWER_REFLECT(Morv::HapticDebugger, platform::Component) {}

}  // namespace Morv
