/*
 * Turns trigger contacts into named events. The enter and exit callbacks differ only in the event
 * name they pass to relay(), which wraps the other collider and chooses between global dispatch
 * and propagation from this object. start() settles the area's own collider, which relay() does
 * not read.
 */
#include "framework/core/TriggerArea.h"

#include <stdexcept>

#include "framework/core/MorvExtensions.h"
#include "platform/reflection/Reflect.h"

namespace Morv {

void TriggerArea::start() {
    // A collider that is already set is kept, so calling start() again changes nothing.
    if (_triggerCollider) return;
    _triggerCollider = getComponent<platform::Collider>();
    if (!_triggerCollider) throw std::logic_error("[TriggerArea::Start] TriggerArea MUST have a collider!");
}

void TriggerArea::onTriggerEnter(platform::Collider& other) {
    relay(_triggerEnterEventName, other);
}

void TriggerArea::onTriggerExit(platform::Collider& other) {
    relay(_triggerExitEventName, other);
}

void TriggerArea::relay(const std::string& eventName, platform::Collider& other) {
    // The event is a local holding a bare pointer to the collider, so a listener that keeps the
    // event's address is left with a dangling one once relay() returns.
    Event<platform::Collider*> event(eventName, &other);
    if (_useGlobalDispatch)
        MorvExtensions::dispatchEvent(*this, event);
    else
        MorvExtensions::propagateEvent(*this, event);
}

// In the namespace, so that the registration is the friend the class declares.
GELATOWER_REFLECT(Morv::TriggerArea, platform::Component) {
    type.field("_triggerCollider", &TriggerArea::_triggerCollider, platform::Access::Private)
        .field("_useWireframe", &TriggerArea::_useWireframe, platform::Access::Private)
        .field("_color", &TriggerArea::_color, platform::Access::Private)
        .field("_triggerEnterEventName", &TriggerArea::_triggerEnterEventName, platform::Access::Private)
        .field("_triggerExitEventName", &TriggerArea::_triggerExitEventName, platform::Access::Private)
        .field("_useGlobalDispatch", &TriggerArea::_useGlobalDispatch, platform::Access::Private);
}

}  // namespace Morv
