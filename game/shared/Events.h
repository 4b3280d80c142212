#pragma once
// Events: the game's event names. Each value equals its field name. "Global" means dispatched with local
// propagation off, "bubbling" means propagated up the parent chain of the sender.
//
//   ON_COLLISION_ENTER / ON_COLLISION_EXIT  the collision record; collision relay (bubbling); no listener.
//   ON_TRIGGER_ENTER                        the other collider; collision relay (bubbling), or a trigger
//                                           area whose enter name is this one; collectables, machines,
//                                           gates, obstacles, the stack node.
//   ON_TRIGGER_EXIT                         the other collider; collision relay (bubbling), or a trigger
//                                           area whose exit name is this one; collectables, machines, gates.
//   LEVEL_LOADED                            the game manager; after every level load (global); game screen,
//                                           main / end-of-game / end-of-game-complete cameras.
//   LEVEL_FAILED                            the dead state, or the character (global, from the character);
//                                           game screen shows the failure panel.
//   LEVEL_COMPLETED                         the victory state, or the character (global, from the
//                                           character); game screen shows the success panel.
//   END_OF_LEVEL                            the character, or the score platform (global); the character
//                                           stops its controller, the command manager starts the level end.
//   COLLECTABLE_PICKED                      the ICollectable picked up; stack node (global); the character
//                                           adds a stack node for it.
//   END_LEVEL_PROGRESS                      no payload (std::monostate), no sender, no listener.
//
// Each name is declared with its payload type (Morv::EventName): the dispatcher and the MorvExtensions
// helpers take the type from the name, so a listener or a sender of another payload does not compile; the
// event type aliases below name the envelopes. No listener reads the payload of LEVEL_LOADED, LEVEL_FAILED,
// LEVEL_COMPLETED or END_OF_LEVEL; only the arrival matters. The senders of the last three differ in
// kind (a state, the character, the score platform), so their payload is a std::any holding the
// sender's pointer. Pointers in payloads are valid during the delivery only. name() gives the text.

#include <any>
#include <variant>

#include "framework/core/Event.h"
#include "framework/core/EventName.h"

namespace platform {
class Collider;
struct Collision;
}  // namespace platform
class GameManager;
class ICollectable;

struct Events {
    static inline const Morv::EventName<const platform::Collision*> ON_COLLISION_ENTER{"ON_COLLISION_ENTER"};
    static inline const Morv::EventName<const platform::Collision*> ON_COLLISION_EXIT{"ON_COLLISION_EXIT"};
    static inline const Morv::EventName<platform::Collider*> ON_TRIGGER_ENTER{"ON_TRIGGER_ENTER"};
    static inline const Morv::EventName<platform::Collider*> ON_TRIGGER_EXIT{"ON_TRIGGER_EXIT"};
    static inline const Morv::EventName<GameManager*> LEVEL_LOADED{"LEVEL_LOADED"};
    static inline const Morv::EventName<std::any> LEVEL_FAILED{"LEVEL_FAILED"};
    static inline const Morv::EventName<std::any> LEVEL_COMPLETED{"LEVEL_COMPLETED"};
    static inline const Morv::EventName<std::any> END_OF_LEVEL{"END_OF_LEVEL"};
    static inline const Morv::EventName<ICollectable*> COLLECTABLE_PICKED{"COLLECTABLE_PICKED"};
    static inline const Morv::EventName<std::monostate> END_LEVEL_PROGRESS{"END_LEVEL_PROGRESS"};
};

// ON_COLLISION_ENTER, ON_COLLISION_EXIT.
using CollisionEvent = Morv::Event<const platform::Collision*>;
// ON_TRIGGER_ENTER, ON_TRIGGER_EXIT: the other collider.
using TriggerEvent = Morv::Event<platform::Collider*>;
// LEVEL_LOADED.
using LevelLoadedEvent = Morv::Event<GameManager*>;
// LEVEL_FAILED, LEVEL_COMPLETED, END_OF_LEVEL: the sending state or component, as a pointer.
using LevelEndEvent = Morv::Event<std::any>;
// COLLECTABLE_PICKED.
using CollectablePickedEvent = Morv::Event<ICollectable*>;
