// The configurable relay: its event names, global or bubbling delivery, and the missing collider.

#include "framework/core/TriggerArea.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Dispatcher.h"
#include "framework/core/MorvExtensions.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiator.h"
#include "platform/assets/TemplateParser.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineTest.h"

namespace {

using ColliderEvent = Morv::Event<platform::Collider*>;

// Keeps what it hears in call order as event name, space, object name, so a single comparison
// checks which events came, in what order and which body caused them. The same handler serves both
// routes: the dispatcher for global listening, or this component's own object for bubbling events.
class Heard : public platform::Component {
  public:
    std::vector<std::string> names;
    void listen(const std::string& name, bool global) {
        Morv::EventHandler<platform::Collider*> handler(this, &Heard::on);
        if (global)
            Morv::Dispatcher::instance()->add(name, handler);
        else
            Morv::MorvExtensions::addListener(*this, name, handler);
    }
    void on(platform::SceneObject*, ColliderEvent& e) {
        names.push_back(e.eventName() + " " + e.data()->name());
    }
};

class TriggerAreaTest : public testing_support::EngineTest {
  protected:
    TriggerAreaTest() {
        // Engine steps drive physics only while it is registered. The dispatcher needs an object
        // in the scene as well, since listen reaches it through instance().
        engine.addSystem(physics);
        platform::SceneObject::create("Dispatcher").addComponent<Morv::Dispatcher>();
    }
    // physics belongs to this class and is destroyed before the base fixture, so it has to leave
    // the engine here, while it still exists.
    ~TriggerAreaTest() override { engine.removeSystem(physics); }

    // The fields text is spliced into the JSON as it stands, so it must be a list of members
    // without the outer braces, or empty for the defaults. The relay sits on the child Zone; the
    // object returned is its parent, Area.
    platform::SceneObject& area(const std::string& fields, bool collider = true) {
        std::vector<std::string> chain;
        parsed = platform::TemplateParser::parse(
            platform::AssetDatabase::shared(), "tests/Area.json",
            R"({"name": "Area", "children": [{"name": "Zone", "components": [)" +
                std::string(collider ? R"({"type": "BoxCollider", "fields": {"isTrigger": true}}, )" : "") +
                R"({"type": "Morv.TriggerArea", "fields": {)" + fields + "}}]}]}",
            false, chain);
        return platform::Instantiator::instantiate(*parsed);
    }
    // The body appears at the origin, where the zone stands too, so the first step finds an
    // overlap. Moving it 10 units up before the second step ends that overlap, which gives one
    // enter and then one exit.
    void passThrough() {
        auto& body = platform::SceneObject::create("Body");
        body.addComponent<platform::BoxCollider>();
        body.addComponent<platform::Rigidbody>();
        engine.step(0.02f);
        body.transform().setPosition({0.0f, 10.0f, 0.0f});
        engine.step(0.02f);
    }

    platform::PhysicsSystem physics;
    std::shared_ptr<const platform::Template> parsed;
};

TEST_F(TriggerAreaTest, BubblesItsNamedEventsUpFromItsObject) {
    auto& root = area(R"("_triggerEnterEventName": "IN", "_triggerExitEventName": "OUT")");
    auto& parentHeard = root.addComponent<Heard>();
    parentHeard.listen("IN", false);
    parentHeard.listen("OUT", false);
    auto& globalHeard = platform::SceneObject::create("Elsewhere").addComponent<Heard>();
    globalHeard.listen("IN", true);

    passThrough();

    EXPECT_EQ(parentHeard.names, (std::vector<std::string>{"IN Body", "OUT Body"}));
    // The same event name is heard on the parent but not through the dispatcher, so the two routes
    // stay separate.
    EXPECT_TRUE(globalHeard.names.empty());
}

TEST_F(TriggerAreaTest, GlobalDispatchReachesEveryListenerWithTheDefaultNames) {
    area(R"("_useGlobalDispatch": true)");
    auto& heard = platform::SceneObject::create("Elsewhere").addComponent<Heard>();
    heard.listen("TriggerArea.DefaultEnterEvent", true);
    heard.listen("TriggerArea.DefaultExitEvent", true);

    passThrough();

    EXPECT_EQ(heard.names, (std::vector<std::string>{"TriggerArea.DefaultEnterEvent Body",
                                                     "TriggerArea.DefaultExitEvent Body"}));
}

TEST_F(TriggerAreaTest, TakesItsOwnColliderOrStopsWithoutOne) {
    auto& withCollider = area("");
    engine.step(0.02f);
    auto* zone = withCollider.transform().find("Zone")->sceneObject().getComponent<Morv::TriggerArea>();
    EXPECT_EQ(zone->triggerCollider(), zone->getComponent<platform::Collider>());

    // The capture begins after the first area has started, so the single error counted below
    // belongs to the area without a collider.
    platform::LogCapture logs;
    area("", false);
    engine.step(0.02f);
    ASSERT_EQ(logs.texts(platform::LogLevel::Error).size(), 1u);
    EXPECT_NE(logs.texts(platform::LogLevel::Error)[0].find(
                  "[TriggerArea::Start] TriggerArea MUST have a collider!"),
              std::string::npos);
}

}  // namespace
