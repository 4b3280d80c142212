#include "framework/haptics/HapticManager.h"

#include "platform/reflection/Reflect.h"

namespace Morv {

HapticManager::HapticManager() : _backend(std::make_shared<SilentHapticBackend>()) {}

HapticManager::~HapticManager() = default;

void HapticManager::Feedback(HapticFeedbackType type) {
    if (HapticManager* manager = instance()) manager->feedback(type);
}

void HapticManager::feedback(HapticFeedbackType type) {
    if (!_isActive) return;
    _backend->hapticFeedback(type);
}

void HapticManager::setBackend(std::shared_ptr<HapticBackend> backend) {
    _backend = backend ? std::move(backend) : std::make_shared<SilentHapticBackend>();
}

// In the namespace, so that the registration is the friend the class declares.
GELATOWER_REFLECT(Morv::HapticManager, platform::Component) {
    type.field("_isActive", &HapticManager::_isActive, platform::Access::Private);
}

}  // namespace Morv
