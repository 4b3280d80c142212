/*
 * Sends haptic requests from a class-wide call to the live manager, and from there to the
 * back-end. The timed modes start frame tasks that call feedback() at their moments, so the on/off
 * test and the record of the last feedback sit in that one place. Each mode keeps its own task
 * handle, which is what lets a restart replace its own task and leave the other modes running.
 */
#include "framework/haptics/HapticManager.h"

#include <stdexcept>

#include "platform/core/Time.h"
#include "platform/reflection/Reflect.h"

namespace Morv {

HapticManager::HapticManager() : _backend(HapticBackend::platformDefault()) {}

HapticManager::~HapticManager() = default;

void HapticManager::start() {
    _backend->hapticIsSupport();
}

void HapticManager::Feedback(HapticFeedbackType type) {
    if (HapticManager* manager = instance()) manager->feedback(type);
}

void HapticManager::Repeat(HapticFeedbackType type, float count, float interval) {
    if (HapticManager* manager = instance()) manager->repeat(type, count, interval);
}

void HapticManager::CreateCustom(const std::vector<HapticFeedbackType>& types,
                                 const std::vector<float>& intervals) {
    if (HapticManager* manager = instance()) manager->createCustom(types, intervals);
}

void HapticManager::StartHaptic(HapticFeedbackType type, float interval) {
    if (HapticManager* manager = instance()) manager->startHaptic(type, interval);
}

void HapticManager::StopHaptic() {
    if (HapticManager* manager = instance()) manager->stopHaptic();
}

void HapticManager::feedback(HapticFeedbackType type) {
    if (!_isActive || (_saveData && _saveData->disableHaptic)) return;
    // Reached only by feedbacks that pass the test above, so silenced ones neither count nor
    // change the recorded kind and time.
    _lastFeedback = {type, platform::Time::time(), _lastFeedback.count + 1};
    if (HapticDebugger* debugger = _debugger.get()) debugger->Feedback(type);
    _backend->hapticFeedback(type);
}

void HapticManager::stop(platform::TaskHandle handle) {
    if (handle) stopTask(handle);
}

void HapticManager::repeat(HapticFeedbackType type, float count, float interval) {
    // Must come before the handle is overwritten: the old task would otherwise play on with
    // nothing left to stop it by.
    stop(_repeatTask);
    _repeatTask = startTask(C_Repeat(type, count, interval));
}

void HapticManager::createCustom(const std::vector<HapticFeedbackType>& types,
                                 const std::vector<float>& intervals) {
    // Tested before the stop below, so a bad call leaves a custom sequence that is already running
    // untouched.
    if (types.size() != intervals.size())
        throw std::invalid_argument(
            "[HapticManageR::createCustom] type and interval list length is not equal!");
    stop(_customTask);
    _customTask = startTask(C_Custom(types, intervals));
}

void HapticManager::startHaptic(HapticFeedbackType type, float interval) {
    stop(_conditionalRepetableTask);
    _conditionalRepetableTask = startTask(C_Conditional(type, interval));
}

void HapticManager::stopHaptic() {
    stop(_conditionalRepetableTask);
}

platform::Task HapticManager::C_Repeat(HapticFeedbackType type, float count, float interval) {
    // With count 2.5 the feedbacks come at i = 0, 1 and 2, three in all. The wait also follows the
    // last one, so the task ends one interval after it.
    for (float i = 0.0f; i < count; i += 1.0f) {
        feedback(type);
        co_await platform::seconds(interval);
    }
}

// Takes the lists by value: the coroutine reads them after its waits, when the caller's vectors
// may be gone. Intervals {0.5, 0.2} play at about 0.5 s and 0.7 s after the start.
platform::Task HapticManager::C_Custom(std::vector<HapticFeedbackType> types, std::vector<float> intervals) {
    for (size_t k = 0; k < types.size(); ++k) {
        co_await platform::seconds(intervals[k]);
        feedback(types[k]);
    }
}

platform::Task HapticManager::C_Conditional(HapticFeedbackType type, float interval) {
    while (true) {
        feedback(type);
        co_await platform::seconds(interval);
    }
}

bool HapticManager::isSupport() {
    return _backend->hapticIsSupport();
}

void HapticManager::enable() {
    _backend->hapticEnable();
}

void HapticManager::disable() {
    _backend->hapticDisable();
}

void HapticManager::setBackend(std::shared_ptr<HapticBackend> backend) {
    _backend = backend ? std::move(backend) : std::make_shared<SilentHapticBackend>();
}

// In the namespace, so that the registration is the friend the class declares.
GELATOWER_REFLECT(Morv::HapticManager, platform::Component) {
    type.field("_isActive", &HapticManager::_isActive, platform::Access::Private)
        .field("_debugger", &HapticManager::_debugger, platform::Access::Private)
        .field("_saveData", &HapticManager::_saveData, platform::Access::Private);
}

}  // namespace Morv
