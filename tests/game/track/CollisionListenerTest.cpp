// The contact relay: each contact goes up the parent chain from the collider's object as an event.

#include "game/track/CollisionListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Dispatcher.h"
#include "framework/core/MorvExtensions.h"
#include "game/shared/Events.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineTest.h"

namespace {

// Listens on its own object for the four relay events and records "<event> <other object>".
class Listener : public platform::Component {
  public:
    // Entries stay in order of arrival, so a test can check the sequence as well as the content.
    std::vector<std::string> heard;
    void onEnable() override {
        Morv::MorvExtensions::addListener(this, Events::ON_TRIGGER_ENTER, &Listener::onTrigger);
        Morv::MorvExtensions::addListener(this, Events::ON_TRIGGER_EXIT, &Listener::onTrigger);
        Morv::MorvExtensions::addListener(this, Events::ON_COLLISION_ENTER, &Listener::onCollision);
        Morv::MorvExtensions::addListener(this, Events::ON_COLLISION_EXIT, &Listener::onCollision);
    }
    // A trigger event carries the other collider itself, while a collision event carries a record
    // whose collider field leads to it; hence two handlers that write the same form of text.
    void onTrigger(platform::SceneObject*, TriggerEvent& e) {
        heard.push_back(e.eventName() + " " + e.data()->sceneObject().name());
    }
    void onCollision(platform::SceneObject*, CollisionEvent& e) {
        heard.push_back(e.eventName() + " " + e.data()->collider->sceneObject().name());
    }
};

class CollisionListenerTest : public testing_support::EngineTest {
  protected:
    CollisionListenerTest() {
        engine.addSystem(physics);
        platform::SceneObject::create("Dispatcher").addComponent<Morv::Dispatcher>();
    }
    // Members of this class are destroyed before the base class, so the system is taken out of the
    // engine first; otherwise the engine would still hold a system that no longer exists.
    ~CollisionListenerTest() override { engine.removeSystem(physics); }

    // A parent with a listener and a child with a box collider and the relay.
    Listener& relayedBox(const std::string& name, bool trigger, glm::vec3 at) {
        // The listener sits on the parent and the collider with its relay on the child, so an
        // event is heard only if it climbs one level.
        auto& parent = platform::SceneObject::create(name);
        parent.transform().setPosition(at);
        auto& listener = parent.addComponent<Listener>();
        auto& child = platform::SceneObject::create(name + "Collider", &parent.transform());
        child.addComponent<platform::BoxCollider>().isTrigger = trigger;
        child.addComponent<CollisionListener>();
        return listener;
    }
    // The object's name is part of the expected text, as in "ON_TRIGGER_ENTER Mover", so renaming
    // it breaks the comparison.
    platform::SceneObject& mover(glm::vec3 at) {
        auto& o = platform::SceneObject::create("Mover");
        o.transform().setPosition(at);
        o.addComponent<platform::BoxCollider>();
        o.addComponent<platform::Rigidbody>();
        return o;
    }

    platform::PhysicsSystem physics;
};

TEST_F(CollisionListenerTest, ContactsReachTheListenerAboveTheCollider) {
    // Both kinds of contact run through the same moves; only the isTrigger flag and the expected
    // event prefix differ.
    for (bool trigger : {true, false}) {
        Listener& listener = relayedBox(trigger ? "Gate" : "Wall", trigger, {0.0f, 0.0f, 0.0f});
        platform::SceneObject& other = mover({0.0f, 0.0f, 5.0f});
        // One step per position: apart at z 5, overlapping at 0.5, apart again at 5. The first
        // step settles the pair as not touching, so the next two give one enter and one exit.
        engine.step(0.02f);
        other.transform().setPosition({0.0f, 0.0f, 0.5f});
        engine.step(0.02f);
        other.transform().setPosition({0.0f, 0.0f, 5.0f});
        engine.step(0.02f);
        const std::string kind = trigger ? "ON_TRIGGER" : "ON_COLLISION";
        // The exact list also rules out repeated events, and the name shows that the event reports
        // the other object and not the listener's own collider.
        EXPECT_EQ(listener.heard, (std::vector<std::string>{kind + "_ENTER Mover", kind + "_EXIT Mover"}));
        // Both rounds use the same positions, so the first pair must be gone at once or it would
        // touch the second pair and add entries.
        platform::Object::destroyImmediate(&listener.sceneObject());
        platform::Object::destroyImmediate(&other);
    }
}

TEST_F(CollisionListenerTest, RelayWithoutAListenerAboveDoesNothing) {
    auto& lone = platform::SceneObject::create("Lone");
    lone.addComponent<platform::BoxCollider>().isTrigger = true;
    lone.addComponent<CollisionListener>();
    mover({0.0f, 0.0f, 0.0f});
    engine.step(0.02f);
    // The count shows that the contact took place, so the relay did run with nobody above it to
    // hear the event.
    EXPECT_EQ(physics.contactCount(), 1);
}

}  // namespace
