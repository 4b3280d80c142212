// Compiled, not run: each case below uses a typed event name with a listener or an event of another
// payload type, which must not compile (the build's compile_event_payload_* tests expect the payload
// message). MATCHING, the same uses with the right payloads, must compile: it shows that the failures
// come from the payload checks, not from a broken file.

#include <any>

#include "framework/core/Dispatcher.h"
#include "framework/core/MorvExtensions.h"
#include "game/shared/Events.h"
#include "platform/core/Component.h"

class Listener : public platform::Component {
  public:
    void onLevelLoaded(platform::SceneObject*, LevelLoadedEvent&) {}
    void onCollectablePicked(platform::SceneObject*, CollectablePickedEvent&) {}

    void use(Morv::Dispatcher& dispatcher, ICollectable* collectable) {
        Morv::EventHandler<GameManager*> loaded(this, &Listener::onLevelLoaded);
        Morv::EventHandler<ICollectable*> picked(this, &Listener::onCollectablePicked);
        (void)loaded;
        (void)picked;
        (void)collectable;
#if defined(MATCHING)
        Morv::MorvExtensions::addListener(this, Events::LEVEL_LOADED, &Listener::onLevelLoaded);
        Morv::MorvExtensions::removeListener(this, Events::LEVEL_LOADED, &Listener::onLevelLoaded);
        Morv::MorvExtensions::addListener(*this, Events::COLLECTABLE_PICKED, picked);
        dispatcher.add(Events::LEVEL_LOADED, loaded);
        dispatcher.remove(Events::LEVEL_LOADED, loaded);
        Morv::MorvExtensions::dispatchEvent(*this, Events::COLLECTABLE_PICKED, collectable);
        Morv::MorvExtensions::propagateEvent(*this, Events::END_OF_LEVEL, std::any(this));
        dispatcher.dispatch(nullptr, Events::LEVEL_LOADED, nullptr, false);
        Morv::MorvExtensions::dispatchEvent(*this, LevelEndEvent(Events::LEVEL_FAILED, std::any(this)));
#elif defined(ADD_LISTENER_METHOD)
        Morv::MorvExtensions::addListener(this, Events::COLLECTABLE_PICKED, &Listener::onLevelLoaded);
#elif defined(REMOVE_LISTENER_METHOD)
        Morv::MorvExtensions::removeListener(this, Events::END_OF_LEVEL, &Listener::onCollectablePicked);
#elif defined(ADD_LISTENER_HANDLER)
        Morv::MorvExtensions::addListener(*this, Events::LEVEL_LOADED, picked);
#elif defined(DISPATCHER_ADD)
        dispatcher.add(Events::COLLECTABLE_PICKED, loaded);
#elif defined(DISPATCHER_REMOVE)
        dispatcher.remove(Events::COLLECTABLE_PICKED, dispatcher.globalListener(), loaded);
#elif defined(EVENT_ENVELOPE)
        Morv::MorvExtensions::dispatchEvent(*this, LevelLoadedEvent(Events::COLLECTABLE_PICKED, nullptr));
#elif defined(DISPATCH_EVENT_DATA)
        Morv::MorvExtensions::dispatchEvent(*this, Events::COLLECTABLE_PICKED, true);
#elif defined(PROPAGATE_EVENT_DATA)
        Morv::MorvExtensions::propagateEvent(*this, Events::ON_TRIGGER_ENTER, collectable);
#elif defined(DISPATCHER_DISPATCH_DATA)
        dispatcher.dispatch(nullptr, Events::LEVEL_LOADED, collectable, false);
#else
#error "compile with one case defined"
#endif
    }
};
