/*
 * Exercises two kinds of component singleton, one that stays in its scene and one that moves to
 * the keep-alive scene, and a factory that is itself a singleton. An instance registers when its
 * creation step runs, which needs an active object; a second one is destroyed at that moment,
 * together with its object if nothing else sits there. The getters return the registered instance,
 * fall back to a search, or give null when there is none or the application has quit. The kinds
 * differ in what they log, so many tests compare the captured entries exactly.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/BaseFactory.h"
#include "framework/core/BaseSingleton.h"
#include "framework/core/SingletonDontDestroy.h"
#include "framework/core/SingletonSupport.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "support/EngineTest.h"

namespace singleton_test {

using platform::LogCapture;
using platform::LogEntry;
using platform::LogLevel;
using platform::SceneObject;

// Passing the class itself as the template argument gives it an instance of its own, apart from
// KeeperLike's.
class SceneManagerLike : public Morv::BaseSingleton<SceneManagerLike> {
  public:
    int value = 0;
};

class KeeperLike : public Morv::SingletonDontDestroy<KeeperLike> {
  public:
    // Lets a test see that the first instance keeps its state when a duplicate is turned away.
    int value = 0;
};

// An unrelated component; its presence on an object decides whether a duplicate takes that object
// with it.
class Other : public platform::Component {};

class SingletonTest : public testing_support::EngineTest {};

TEST_F(SingletonTest, SceneSingletonGetterWithoutInstanceLogsEveryCall) {
    LogCapture log;
    EXPECT_EQ(SceneManagerLike::instance(), nullptr);
    EXPECT_EQ(SceneManagerLike::instance(), nullptr);
    // The getter's text carries the class name with its namespace, while the creation messages in
    // the tests below use the bare name.
    const LogEntry missing{LogLevel::Info,
                           "singleton_test::SceneManagerLike singleton object is not instantiated yet."};
    EXPECT_EQ(log.entries(), (std::vector<LogEntry>{missing, missing}));

    // The keep-alive getter says nothing.
    log.clear();
    EXPECT_EQ(KeeperLike::instance(), nullptr);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(SingletonTest, CreationRegistersAndTheKeepAliveOneMovesItsRoot) {
    LogCapture log;
    SceneObject& root = SceneObject::create("Root");
    SceneObject& child = SceneObject::create("Keeper", &root.transform());
    // The component sits on a child, yet the whole tree has to move to the keep-alive scene, so
    // the check below is made on the root.
    KeeperLike& keeper = child.addComponent<KeeperLike>();
    SceneManagerLike& manager = SceneObject::create("Manager").addComponent<SceneManagerLike>();
    EXPECT_EQ(KeeperLike::instance(), &keeper);
    EXPECT_EQ(SceneManagerLike::instance(), &manager);
    EXPECT_TRUE(root.scene().isKeepAlive());
    EXPECT_FALSE(manager.sceneObject().scene().isKeepAlive());
    EXPECT_EQ(log.entries(),
              (std::vector<LogEntry>{
                  {LogLevel::Info, "[KeeperLike::Awake] SingletonDontDestroy object initialized."},
                  {LogLevel::Info, "[SceneManagerLike::Awake] BaseSingleton object initialized."},
              }));
}

TEST_F(SingletonTest, ALoneDuplicateGoesWithItsObjectAndTheFirstKeepsItsState) {
    KeeperLike& first = SceneObject::create("Keeper").addComponent<KeeperLike>();
    first.value = 7;
    LogCapture log;
    SceneObject& again = SceneObject::create("Keeper (again)");
    // The Ref is taken before the component is added, because the object is destroyed during
    // addComponent; `again` must not be used after that call.
    platform::Ref<SceneObject> againRef(&again);
    again.addComponent<KeeperLike>();
    EXPECT_FALSE(againRef.alive());
    EXPECT_EQ(KeeperLike::instance(), &first);
    EXPECT_EQ(KeeperLike::instance()->value, 7);
    EXPECT_EQ(log.texts(),
              (std::vector<std::string>{
                  "[KeeperLike::Awake] 'Keeper (again)' already created! Destroying newly created one"}));
}

TEST_F(SingletonTest, ADuplicateNextToOtherComponentsIsRemovedAlone) {
    SceneManagerLike& first = SceneObject::create("Manager").addComponent<SceneManagerLike>();
    SceneObject& host = SceneObject::create("Host");
    host.addComponent<Other>();
    LogCapture log;
    platform::Ref<SceneManagerLike> duplicate(&host.addComponent<SceneManagerLike>());
    EXPECT_FALSE(duplicate.alive());
    // Other is what saves the host: here the duplicate component goes alone and the object lives
    // on.
    EXPECT_NE(host.getComponent<Other>(), nullptr);
    EXPECT_EQ(host.getComponent<SceneManagerLike>(), nullptr);
    EXPECT_EQ(SceneManagerLike::instance(), &first);
    EXPECT_EQ(log.texts(),
              (std::vector<std::string>{
                  "[SceneManagerLike::Awake] 'SceneManagerLike' already created! 'Host' carries other "
                  "components, so only the newly created component is destroyed."}));
}

TEST_F(SingletonTest, AnInstanceWhoseObjectIsDestroyedCountsAsAbsent) {
    SceneManagerLike& first = SceneObject::create("A").addComponent<SceneManagerLike>();
    SceneObject& second = SceneObject::create("B");
    second.setActive(false);
    second.addComponent<SceneManagerLike>();  // not awake while inactive, so not yet a duplicate
    // Destroying the registered instance leaves no instance but is not a quit, so the getter logs
    // its not-instantiated text and not the quit warning.
    platform::Object::destroyImmediate(&first.sceneObject());
    LogCapture log;
    EXPECT_EQ(SceneManagerLike::instance(), nullptr);
    second.setActive(true);  // its creation step now registers it, not as a duplicate
    EXPECT_EQ(SceneManagerLike::instance(), second.getComponent<SceneManagerLike>());
    EXPECT_EQ(log.texts(), (std::vector<std::string>{
                               "singleton_test::SceneManagerLike singleton object is not instantiated yet.",
                               "[SceneManagerLike::Awake] BaseSingleton object initialized."}));
}

TEST_F(SingletonTest, MoreThanOneActiveInstanceIsLoggedWithTheExactTexts) {
    // Components of another class that derive from T are found by the search without registering as T.
    struct SceneChild : SceneManagerLike {
        // The empty override skips the base creation step, so nothing registers and the getter has
        // to fall back to its search.
        void awake() override {}
    };
    struct KeeperChild : KeeperLike {
        void awake() override {}
    };
    SceneObject::create("S1").addComponent<SceneChild>();
    SceneObject::create("S2").addComponent<SceneChild>();
    SceneObject::create("K1").addComponent<KeeperChild>();
    SceneObject::create("K2").addComponent<KeeperChild>();
    LogCapture log;
    // Two matches are an error in the log, but the getter still returns an instance.
    EXPECT_NE(SceneManagerLike::instance(), nullptr);
    EXPECT_NE(KeeperLike::instance(), nullptr);
    // The message ends with the name of the calling thread, so the expected text asks for it at
    // run time instead of fixing a word.
    const std::string thread = Morv::singleton_detail::currentThreadName();
    // Both texts are compared to the character, spelling included; the keep-alive getter's has two
    // spaces before the dash, the scene getter's one.
    EXPECT_EQ(log.entries(),
              (std::vector<LogEntry>{
                  {LogLevel::Error,
                   "[Singleton] Something went really wrong - there should never be more then 1 singletion! "
                   "Reopening the scene might fix it. Thread: " +
                       thread},
                  {LogLevel::Error,
                   "[Singleton] Something went really wrong  - there should never be more then 1 singletion! "
                   "Reopening the scene might fix it. Thread: " +
                       thread},
              }));
}

TEST_F(SingletonTest, AfterQuitGettersReturnNothing) {
    SceneObject::create("Manager").addComponent<SceneManagerLike>();
    SceneObject::create("Keeper").addComponent<KeeperLike>();
    // One frame lets both components start, which they need for the quit notification to reach
    // them.
    frames(1);
    platform::Application::notifyQuit();
    LogCapture log;
    EXPECT_EQ(SceneManagerLike::instance(), nullptr);
    EXPECT_EQ(KeeperLike::instance(), nullptr);
    // The single warning comes from the scene getter; the keep-alive one returns null silently.
    EXPECT_EQ(
        log.entries(),
        (std::vector<LogEntry>{{LogLevel::Warning,
                                "[Singleton] Instance 'singleton_test::SceneManagerLike' already destroyed. "
                                "Returning null."}}));
}

TEST_F(SingletonTest, TheQuitStepItselfEndsTheInstanceForLaterQuitHandlers) {
    struct AsksAtQuit : platform::Component {
        // A non-null marker that is not dereferenced: if the handler did not run, seen would keep
        // it and the final check would fail.
        KeeperLike* seen = reinterpret_cast<KeeperLike*>(1);
        void onApplicationQuit() override { seen = KeeperLike::instance(); }
    };
    // The keeper is made before the asker, so that its quit step can come first and the asker's
    // handler already finds no instance.
    SceneObject::create("Keeper").addComponent<KeeperLike>();
    AsksAtQuit& asker = SceneObject::create("Asker").addComponent<AsksAtQuit>();
    frames(1);  // quit notifications reach started components
    platform::Application::notifyQuit();
    EXPECT_EQ(asker.seen, nullptr);
}

TEST_F(SingletonTest, ANewRunAfterAQuitRegistersItsInstance) {
    KeeperLike& first = SceneObject::create("Keeper").addComponent<KeeperLike>();
    frames(1);
    platform::Application::notifyQuit();
    // The next run (a fresh engine, as a test or a restarted game makes) creates its own instance before
    // anything asks for one.
    platform::Application::resetState();
    // The old keeper goes before the fresh one is made, or the fresh one could be taken for a
    // duplicate and destroyed.
    platform::Object::destroyImmediate(&first.sceneObject());
    KeeperLike& fresh = SceneObject::create("Keeper").addComponent<KeeperLike>();
    EXPECT_EQ(KeeperLike::instance(), &fresh);
}

// A factory of templates keyed by an enumeration.
enum class Shape { Cube = 1, Ball = 2, Cone = 3 };

// The template arguments are the record type, the key type and the factory's own class, the last
// one making instance() return a ShapeFactory.
class ShapeFactory : public Morv::BaseFactory<Morv::FactoryOutcome<Shape>, Shape, ShapeFactory> {
  public:
    explicit ShapeFactory(std::vector<Morv::FactoryOutcome<Shape>> records) {
        // Filled in the constructor, so the records are in place before the component's creation
        // step can run.
        templates = std::move(records);
    }
    // Hands out the template itself and not a copy, which is why the test can compare addresses.
    SceneObject* getEntity(Shape type) override { return getFromDictionary(type).get(); }
    void releaseEntity(SceneObject& entity) override { platform::Object::destroy(&entity); }
    int getCategory() override { return 4; }
};

TEST_F(SingletonTest, FactoryMapsKeysToTemplatesTheLaterRecordWinning) {
    SceneObject& cube = SceneObject::create("cube");
    SceneObject& ball = SceneObject::create("ball");
    SceneObject& ball2 = SceneObject::create("ball2");
    // Ball is listed twice; the later record replaces the earlier, so Ball yields ball2.
    ShapeFactory& factory =
        SceneObject::create("Factory").addComponent<ShapeFactory>(std::vector<Morv::FactoryOutcome<Shape>>{
            {&cube, Shape::Cube}, {&ball, Shape::Ball}, {&ball2, Shape::Ball}});
    EXPECT_EQ(ShapeFactory::instance(), &factory);
    EXPECT_EQ(factory.getEntity(Shape::Cube), &cube);
    EXPECT_EQ(factory.getEntity(Shape::Ball), &ball2);
    try {
        // Cone has no record, and the error text shows the key as its number, 3.
        factory.getEntity(Shape::Cone);
        FAIL() << "a missing key returned a template";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "[BaseFactory::getFromDictionary] Factory has no template coupled with key 3");
    }
}

}  // namespace singleton_test
