/*
 * Base fixture for physics tests, tying the engine, a physics system and a contact log together.
 * Constructing it registers the system, make() builds objects whose Recorder writes into the
 * shared log, and step() advances the step number and then the engine. A test therefore creates
 * its objects, steps, and compares the log's lines.
 */
#pragma once
// A fresh engine with a running PhysicsSystem, stepped at exactly one fixed step (0.02 s) per frame, and a
// component that records the contacts its object receives as "<step> <object> <event> <other object>".

#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsSystem.h"
#include "support/EngineTest.h"

namespace physics_test {

// `step` is the number of the frame in progress, counted from 1; `collisions` keeps a copy of each
// entered collision for tests that need more than the text line.
struct ContactLog {
    int step = 0;
    std::vector<std::string> lines;
    std::vector<platform::Collision> collisions;
};

// Holds a reference to the log, so the log must outlive any callback. Collision exits add a line
// but no entry in `collisions`.
class Recorder : public platform::Component {
  public:
    explicit Recorder(ContactLog& log) : log_(log) {}
    void onTriggerEnter(platform::Collider& other) override { add("enter", other); }
    void onTriggerExit(platform::Collider& other) override { add("exit", other); }
    void onCollisionEnter(const platform::Collision& c) override {
        add("collisionEnter", *c.collider);
        log_.collisions.push_back(c);
    }
    void onCollisionExit(const platform::Collision& c) override { add("collisionExit", *c.collider); }

  private:
    void add(const char* event, platform::Collider& other) {
        log_.lines.push_back(std::to_string(log_.step) + " " + sceneObject().name() + " " + event + " " +
                             other.sceneObject().name());
    }
    ContactLog& log_;
};

class PhysicsTest : public testing_support::EngineTest {
  protected:
    explicit PhysicsTest(platform::PhysicsSettings settings = {}) : physics(std::move(settings)) {
        engine.addSystem(physics);
    }
    // The engine was handed the `physics` member, so it is unregistered here, before that member
    // is destroyed.
    ~PhysicsTest() override { engine.removeSystem(physics); }

    // One frame of 0.02 s: exactly one fixed step.
    void step() {
        // Counted before the engine runs, so contacts from the first frame are logged as step 1.
        ++log.step;
        engine.step(0.02f);
    }
    void steps(int count) {
        for (int i = 0; i < count; ++i) step();
    }

    // The object is positioned before the collider is added; `trigger` is set on the collider
    // afterwards, before any step can run.
    template <typename C>
    C& make(const std::string& name, glm::vec3 position, bool trigger = false, bool record = true) {
        platform::SceneObject& o = platform::SceneObject::create(name);
        o.transform().setPosition(position);
        C& c = o.addComponent<C>();
        c.isTrigger = trigger;
        if (record) o.addComponent<Recorder>(log);
        return c;
    }

    platform::PhysicsSystem physics;
    ContactLog log;
};

}  // namespace physics_test
