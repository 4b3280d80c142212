#include "game/track/CollisionListener.h"

#include <string>

#include "framework/core/MorvExtensions.h"
#include "game/shared/Events.h"
#include "platform/physics/Collision.h"
#include "platform/reflection/Reflect.h"

namespace {

// One reusable event of a kind. The events' names are longer than a string holds without the heap, and a
// row touches something every few frames: made once, the envelope costs no allocation per contact. A
// relay that starts while the envelope is out (a handler's contact of the same kind) gets one of its own.
template <typename TData>
struct Envelope {
    explicit Envelope(const Morv::EventName<TData>& name) : event(name, TData{}) {}
    Morv::Event<TData> event;
    bool out = false;
};

template <typename TData>
void relay(platform::Component& from, Envelope<TData>& envelope, const Morv::EventName<TData>& name,
           TData data) {
    if (envelope.out) {
        Morv::MorvExtensions::propagateEvent(from, Morv::Event<TData>(name, data));
        return;
    }
    envelope.out = true;
    struct Return {
        bool& out;
        ~Return() { out = false; }
    } back{envelope.out};
    // A handler may have renamed it or stopped its bubbling last time.
    if (envelope.event.eventName() != name.name()) envelope.event.setEventName(name.name());
    envelope.event.setStopPropagate(false);
    envelope.event.setData(data);
    Morv::MorvExtensions::propagateEvent(from, envelope.event);
}

}  // namespace

void CollisionListener::onCollisionEnter(const platform::Collision& collision) {
    static Envelope<const platform::Collision*> envelope(Events::ON_COLLISION_ENTER);
    relay(*this, envelope, Events::ON_COLLISION_ENTER, &collision);
}

void CollisionListener::onCollisionExit(const platform::Collision& collision) {
    static Envelope<const platform::Collision*> envelope(Events::ON_COLLISION_EXIT);
    relay(*this, envelope, Events::ON_COLLISION_EXIT, &collision);
}

void CollisionListener::onTriggerEnter(platform::Collider& other) {
    static Envelope<platform::Collider*> envelope(Events::ON_TRIGGER_ENTER);
    relay(*this, envelope, Events::ON_TRIGGER_ENTER, &other);
}

void CollisionListener::onTriggerExit(platform::Collider& other) {
    static Envelope<platform::Collider*> envelope(Events::ON_TRIGGER_EXIT);
    relay(*this, envelope, Events::ON_TRIGGER_EXIT, &other);
}

GELATOWER_REFLECT(CollisionListener, platform::Component) {}
