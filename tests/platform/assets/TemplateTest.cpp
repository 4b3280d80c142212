/*
 * Builds live object hierarchies from JSON templates in a scratch folder and checks their
 * structure, fields, references, layers and wake-up calls, and the errors for bad content. The
 * fixture writes the shared template and data files, points the asset root at them and empties the
 * static call log that Mover fills. Tests then instantiate or clone, and inspect the objects
 * directly, through that log, or as a text dump with references shown as paths. Bad content is
 * table-driven: a case gives its files and the start of the expected message, and one test body
 * checks that the scene stays as it was.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestContent.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiator.h"
#include "platform/assets/Template.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/json/ContentError.h"
#include "platform/json/JsonParse.h"
#include "platform/reflection/FieldCodec.h"
#include "platform/storage/Resources.h"
#include "support/EngineTest.h"

using namespace platform;
using namespace content_test;

namespace {

// Reference paths start at the template's root, not at the object holding the component: Rim's own
// Mover names itself "Rim" and its child "Rim/Bolt". The empty target means the root, so in an
// instance named Front it resolves to Front itself.
constexpr const char* kWheel = R"({"name":"Wheel","tag":"Prop","layer":2,
  "components":[{"type":"Marker","fields":{"label":"wheel"}}],
  "children":[{"name":"Rim","transform":{"position":[1,0,0]},
    "components":[{"type":"Mover","fields":{"speed":2,"target":"","anchor":"Rim/Bolt","leader":"Rim"}}],
    "children":[{"name":"Bolt","active":false}]}]})";

// Nests the same template twice so that the tests can tell a plain instance (Front) from an
// overridden one (Back). Override paths such as "Rim/Bolt" start at the nested template's root,
// but the reference "Front" inside an override starts at Cart, the template in which it is
// written.
constexpr const char* kCart = R"({"name":"Cart",
  "components":[{"type":"Mover","fields":{"speed":1,"target":"Front/Rim","waypoints":["Back","Front/Rim/Bolt",""],
    "flavor":"Cherry","turn":[0,90,0],"direction":[1,2,3],"prices":"data/Prices.json","spawn":"templates/Wheel.json"}}],
  "children":[
    {"template":"templates/Wheel.json","name":"Front"},
    {"template":"templates/Wheel.json","name":"Back","transform":{"position":[0,0,-2]},
     "components":[{"type":"Marker","fields":{"lit":true}}],
     "overrides":[
       {"path":"Rim","components":[{"type":"Mover","fields":{"speed":5,"target":"Front"}}],
        "children":[{"name":"Spoke","components":[{"type":"Marker","fields":{"label":"spoke"}}]}]},
       {"path":"Rim/Bolt","active":true}]}]})";

// Paths relative to one root, for describing a live hierarchy the way a template writes it.
class RelativePaths final : public ObjectPathWriter {
  public:
    // The root is held by reference and must outlive this object. It is also compared by address,
    // so another object with the same name is not taken for it.
    explicit RelativePaths(const SceneObject& root) : root_(root) {}
    std::optional<std::string> pathOf(const SceneObject& object) const override {
        std::string path;
        // Climbs from the object towards the root, putting each parent's name in front: "Bolt",
        // then "Rim/Bolt", then "Front/Rim/Bolt". The test for the root comes before its name is
        // added, so paths leave the root's name out and the root itself gives an empty path.
        for (const SceneObject* o = &object; o; o = o->parentObject()) {
            if (o == &root_) return path;
            path = path.empty() ? o->name() : o->name() + "/" + path;
        }
        // Reached only when the climb runs out of parents without meeting the root. The marker
        // makes a reference that leaves the hierarchy visible in the dump, where a bare name could
        // pass for an inner path.
        return "<outside " + object.name() + ">";
    }

  private:
    const SceneObject& root_;
};

// Every object, flag, placement and registered field of a hierarchy, one line each.
void describe(const SceneObject& object, const RelativePaths& paths, const std::string& indent,
              std::string& out) {
    // Placement is printed in local coordinates, so moving a parent does not change its children's
    // lines: Back stands at z -2 while its Rim still prints [1.0,0.0,0.0].
    const Transform& t = object.transform();
    out += indent + object.name() + " tag=" + object.tag() + " layer=" + std::to_string(object.layer()) +
           " active=" + std::to_string(object.activeSelf()) +
           " at=" + codec::write(t.localPosition(), {}).dump() + "\n";
    // The context carries the path writer to the field writers, which is how a reference prints as
    // "Front/Rim" instead of something tied to one run.
    WriteContext ctx{&paths};
    for (const auto& c : object.components()) {
        // The transform is a component too, but its placement is already on the object's own line.
        if (c.get() == &t) continue;
        const TypeInfo& type = TypeRegistry::of(*c);
        out += indent + "  " + type.name() + (c->enabled() ? "" : " (disabled)");
        for (const FieldInfo* field : type.fields())
            out += " " + field->name() + "=" + field->write(TypeInfo::root(*c), ctx).dump();
        out += "\n";
    }
    // Children follow in sibling order, two spaces deeper, so a change of order or of parent
    // alters the text.
    for (int i = 0; i < object.childCount(); ++i) describe(object.childObject(i), paths, indent + "  ", out);
}

std::string describe(const SceneObject& root) {
    std::string out;
    // The temporary path writer lives until the end of this full expression, which covers the
    // whole recursion.
    describe(root, RelativePaths(root), "", out);
    return out;
}

// GoogleTest makes a new fixture object for each test, so each one gets its own empty folder and
// writes its files afresh.
class Templates : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        // The log is a static member and would otherwise still hold the calls of an earlier test
        // in the same process.
        Mover::calls.clear();
        Resources::setAssetsRoot(folder.path());
        folder.put("templates/Wheel.json", kWheel);
        folder.put("templates/Cart.json", kCart);
        folder.put("data/Prices.json",
                   R"({"type":"PriceTable","fields":{"prices":[{"flavor":"Cherry","price":3}]}})");
        folder.put("data/Progress.json", R"({"type":"ProgressRecord"})");
    }
    // TearDown runs before the fixture's members are destroyed, so the asset root stops naming the
    // folder before the folder's destructor deletes it.
    void TearDown() override { Resources::setAssetsRoot(""); }

    // Throws on a wrong path instead of returning null, so callers can use the result at once and
    // a mistyped path fails the test with that path in the message.
    SceneObject& child(SceneObject& from, std::string_view path) {
        Transform* found = from.transform().find(path);
        if (!found) throw std::runtime_error("no " + std::string(path));
        return found->sceneObject();
    }

    AssetsFolder folder;
};

TEST_F(Templates, NestedTemplatesWithOverridesBuildTheAuthoredHierarchy) {
    auto cart = AssetDatabase::shared().loadTemplate("templates/Cart.json");
    // Counts nested content as well: Cart, three objects each for Front and Back, and the Spoke
    // that an override adds under Back's Rim make 8.
    EXPECT_EQ(cart->objectCount(), 8);
    SceneObject& root = Instantiator::instantiate(*cart);

    // The dump shows how overrides merge. Back's Marker keeps the label "wheel" and only gains
    // lit=true, and its Rim Mover takes speed 5 and a new target but keeps the anchor and leader
    // from the Wheel template. Those two now read "Back/Rim/Bolt" and "Back/Rim", because they
    // were resolved inside that instance. Fields that no template sets show the defaults from the
    // class.
    EXPECT_EQ(
        describe(root),
        "Cart tag= layer=0 active=1 at=[0.0,0.0,0.0]\n"
        "  Mover speed=1.0 lane=0 flavor=\"Cherry\" direction=[1.0,2.0,3.0] turn=[0.0,90.0,0.0] "
        "target=\"Front/Rim\" anchor=null leader=null waypoints=[\"Back\",\"Front/Rim/Bolt\",\"\"] "
        "prices=\"data/Prices.json\" spawn=\"templates/Wheel.json\"\n"
        "  Front tag=Prop layer=2 active=1 at=[0.0,0.0,0.0]\n"
        "    Marker label=\"wheel\" lit=false\n"
        "    Rim tag= layer=0 active=1 at=[1.0,0.0,0.0]\n"
        "      Mover speed=2.0 lane=0 flavor=\"Vanilla\" direction=[0.0,0.0,1.0] turn=[0.0,0.0,0.0] "
        "target=\"Front\" anchor=\"Front/Rim/Bolt\" leader=\"Front/Rim\" waypoints=[] prices=null "
        "spawn=null\n"
        "      Bolt tag= layer=0 active=0 at=[0.0,0.0,0.0]\n"
        "  Back tag=Prop layer=2 active=1 at=[0.0,0.0,-2.0]\n"
        "    Marker label=\"wheel\" lit=true\n"
        "    Rim tag= layer=0 active=1 at=[1.0,0.0,0.0]\n"
        "      Mover speed=5.0 lane=0 flavor=\"Vanilla\" direction=[0.0,0.0,1.0] turn=[0.0,0.0,0.0] "
        "target=\"Front\" anchor=\"Back/Rim/Bolt\" leader=\"Back/Rim\" waypoints=[] prices=null spawn=null\n"
        "      Bolt tag= layer=0 active=1 at=[0.0,0.0,0.0]\n"
        "      Spoke tag= layer=0 active=1 at=[0.0,0.0,0.0]\n"
        "        Marker label=\"spoke\" lit=false\n");

    Mover& cartMover = *root.getComponent<Mover>();
    // This compares pointers, not contents: the component must hold the very object that a later
    // load of the same path returns.
    EXPECT_EQ(cartMover.prices, AssetDatabase::shared().load<PriceTable>("data/Prices.json"));
    EXPECT_EQ(cartMover.spawn.asset, AssetDatabase::shared().loadTemplate("templates/Wheel.json"));
    // The template gives turn as Euler angles in degrees while the field is a quaternion, so
    // [0,90,0] is checked through its rotation angle, with a tolerance for float rounding.
    EXPECT_NEAR(glm::degrees(glm::angle(cartMover.turn)), 90.0f, 1e-3f);
    // A handle written as a component path names that object's first component of its type.
    Mover& frontRim = *child(root, "Front/Rim").getComponent<Mover>();
    EXPECT_EQ(frontRim.leader.get(), &frontRim);
    EXPECT_EQ(frontRim.anchor.get(), &child(root, "Front/Rim/Bolt").transform());
}

TEST_F(Templates, AwakeAndOnEnableRunInsideInstantiateWithFieldsAndReferencesSet) {
    SceneObject& root = Instantiator::instantiate("templates/Cart.json");
    // Parents come before children, and a component gets onEnable straight after its own awake,
    // not after the whole tree has woken. Cart's target already prints as Rim although Rim wakes
    // later, so references are resolved before the first awake.
    EXPECT_EQ(Mover::calls, (std::vector<std::string>{"awake Cart speed=1 target=Rim", "onEnable Cart",
                                                      "awake Rim speed=2 target=Front", "onEnable Rim",
                                                      "awake Rim speed=5 target=Front", "onEnable Rim"}));
    // Emptied so that the check below sees only what the sleeping template causes.
    Mover::calls.clear();
    Object::destroyImmediate(&root);
    // An inactive template root builds everything and wakes nothing.
    folder.put("templates/Sleeping.json", R"({"name":"Sleeping","active":false,
        "children":[{"template":"templates/Wheel.json"}]})");
    SceneObject& sleeping = Instantiator::instantiate("templates/Sleeping.json");
    EXPECT_FALSE(sleeping.activeSelf());
    EXPECT_TRUE(Mover::calls.empty());
    sleeping.setActive(true);
    // Waking is put off, not lost: activating the root runs awake and onEnable for the Mover below
    // it. The nested entry gives no name, so the instance keeps "Wheel", which is what Rim's empty
    // target resolves to.
    EXPECT_EQ(Mover::calls, (std::vector<std::string>{"awake Rim speed=2 target=Wheel", "onEnable Rim"}));
}

TEST_F(Templates, PlacedInstanceKeepsLocalLayoutBelowTheRoot) {
    SceneObject& parent = SceneObject::create("Parent");
    // The parent is moved away from the origin so that world and local placement give different
    // answers below.
    parent.transform().setPosition({10, 0, 0});
    SceneObject& root =
        Instantiator::instantiate(*AssetDatabase::shared().loadTemplate("templates/Wheel.json"),
                                  glm::vec3(0, 5, 0), Transform::fromEuler({0, 90, 0}), &parent.transform());
    EXPECT_EQ(root.parentObject(), &parent);
    // World x is 0 although the parent stands at x 10, so the position argument is a world
    // position. Read as a local one it would give x 10.
    glm::vec3 world = root.transform().position();
    EXPECT_NEAR(world.y, 5.0f, 1e-5f);
    EXPECT_NEAR(world.x, 0.0f, 1e-5f);
    // The rim sits one unit along the rotated x axis: +90 degrees about y turns +x into -z.
    glm::vec3 rim = child(root, "Rim").transform().position();
    EXPECT_NEAR(rim.z, -1.0f, 1e-5f);
}

// The subtree copied first holds both kinds of reference: anchor and the second waypoint point
// inside Back, while target, leader and the first waypoint point outside it. The Mover's
// references are changed on the live object, so the copy must follow its present state, not the
// template.
TEST_F(Templates, CloneRemapsReferencesInsideTheCopyAndKeepsThoseOutside) {
    SceneObject& cart = Instantiator::instantiate("templates/Cart.json");
    SceneObject& outside = SceneObject::create("Outside");
    SceneObject& back = child(cart, "Back");
    Mover& backRim = *child(back, "Rim").getComponent<Mover>();
    backRim.waypoints = {Ref<SceneObject>(&outside), Ref<SceneObject>(&child(back, "Rim/Spoke"))};
    backRim.leader = child(cart, "Front/Rim").getComponent<Mover>();
    Mover::calls.clear();

    // Without a parent argument the copy becomes a sibling of the original, under cart.
    SceneObject& copy = Instantiator::clone(back);
    EXPECT_EQ(copy.parentObject(), &cart);
    EXPECT_NE(&copy, &back);
    Mover& copyRim = *child(copy, "Rim").getComponent<Mover>();
    // Inside the copied subtree: the copies.
    EXPECT_EQ(copyRim.anchor.get(), &child(copy, "Rim/Bolt").transform());
    EXPECT_EQ(copyRim.waypoints[1].get(), &child(copy, "Rim/Spoke"));
    // Outside it: the original targets.
    EXPECT_EQ(copyRim.waypoints[0].get(), &outside);
    EXPECT_EQ(copyRim.leader.get(), backRim.leader.get());
    EXPECT_EQ(copyRim.target.get(), &child(cart, "Front"));
    EXPECT_EQ(copyRim.speed, 5.0f);
    // The copy wakes like a new instance, once and with its fields and references already in
    // place.
    EXPECT_EQ(Mover::calls, (std::vector<std::string>{"awake Rim speed=5 target=Front", "onEnable Rim"}));

    // A whole instance copies to an identical hierarchy, every internal reference pointing into the copy.
    SceneObject& cartCopy = Instantiator::clone(cart, nullptr);
    // Paths in a dump are relative to the dumped root, so equal text shows that inner references
    // were moved to the copy. One still aimed at the original would print as "<outside ...>". The
    // waypoint to Outside prints that way in both dumps.
    EXPECT_EQ(describe(cartCopy), describe(cart));
    EXPECT_EQ(cartCopy.getComponent<Mover>()->target.get(), &child(cartCopy, "Front/Rim"));
}

TEST_F(Templates, CloneOfAnUnregisteredComponentCopiesNothing) {
    // The component sits on a child, not on the cloned root, so the error has to be found below
    // the top object and must name that child.
    struct Unregistered : Component {};
    SceneObject& original = SceneObject::create("Original");
    SceneObject::create("Child", &original.transform()).addComponent<Unregistered>();
    // Taken after the original is created, so any difference at the end could only come from a
    // copy left behind by the failed clone.
    size_t roots = engine.activeScene().rootObjects().size();
    try {
        Instantiator::clone(original);
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
        // Only the two ends of the message are compared because the middle holds the type's name,
        // and the name of a local struct depends on the compiler.
        EXPECT_THAT(e.what(), testing::StartsWith("[Instantiator::clone] "));
        EXPECT_THAT(e.what(), testing::EndsWith(" on 'Child' is not a registered component class"));
    }
    EXPECT_EQ(engine.activeScene().rootObjects().size(), roots);
}

TEST_F(Templates, LayersByNameTakeTheirNumbersFromThePhysicsSettings) {
    // A layer's number is its place in the settings list, so "Runner" is 8 and "STACK_ITEM" is 15
    // here.
    folder.put("settings/physics.json", physicsSettingsJson({{8, "Runner"}, {15, "STACK_ITEM"}}));
    folder.put("templates/Node.json",
               R"({"name":"Node","layer":"STACK_ITEM","children":[{"name":"Body","layer":8}]})");
    folder.put("templates/Row.json", R"({"name":"Row","layer":"Runner","children":[
        {"template":"templates/Node.json","overrides":[{"path":"Body","layer":"Default"}]},
        {"template":"templates/Node.json","layer":"Runner"}]})");
    LogCapture log;
    SceneObject& row = Instantiator::instantiate("templates/Row.json");
    EXPECT_EQ(row.layer(), 8);
    // The first Node keeps 15 from its own template while the override moves its Body to
    // "Default", layer 0. The second Node is itself moved to Runner, and its Body has 8 because
    // the template gives that number directly.
    EXPECT_EQ(row.childObject(0).layer(), 15);
    EXPECT_EQ(child(row.childObject(0), "Body").layer(), 0);
    EXPECT_EQ(row.childObject(1).layer(), 8);
    EXPECT_EQ(child(row.childObject(1), "Body").layer(), 8);
    EXPECT_TRUE(log.texts().empty());
}

TEST_F(Templates, AnUnknownLayerNameIsOneErrorAndTheObjectKeepsItsLayer) {
    folder.put("settings/physics.json", physicsSettingsJson({{15, "STACK_ITEM"}}));
    folder.put("templates/Node.json", R"({"name":"Node","children":[{"name":"Body","layer":"STACK_ITEM"}]})");
    folder.put("templates/Odd.json", R"({"name":"Odd","layer":"GHOST",
        "children":[{"template":"templates/Node.json","overrides":[{"path":"Body","layer":"stack_item"}]}]})");
    LogCapture log;
    SceneObject& odd = Instantiator::instantiate("templates/Odd.json");
    EXPECT_TRUE(odd.activeInHierarchy());
    // Unlike the malformed content in the table below, an unknown layer name does not stop the
    // build. The object stays active on the layer it had: 0 for Odd, and 15 for Body, which its
    // own template had already set.
    EXPECT_EQ(odd.layer(), 0);
    EXPECT_EQ(child(odd, "Node/Body").layer(), 15);
    // Names match by exact case, so "stack_item" is unknown although "STACK_ITEM" exists. Both
    // messages point into Odd.json, the file that holds the wrong name, even for the object that
    // comes from Node.json.
    EXPECT_EQ(log.texts(LogLevel::Error),
              (std::vector<std::string>{
                  "[Instantiator::instantiate] templates/Odd.json: /layer: a layer named in "
                  "settings/physics.json (no layer 'GHOST'); 'Odd' keeps layer 0",
                  "[Instantiator::instantiate] templates/Odd.json: /children/0/overrides/0/layer: a layer "
                  "named in settings/physics.json (no layer 'stack_item'); 'Body' keeps layer 15"}));
}

// A template whose child's name is one byte longer than a JSON string may be.
const char* longName() {
    // The table keeps bare pointers, so the text is static and its characters stay valid while the
    // cases run.
    static const std::string text =
        R"({"children":[{"name":")" + std::string(kMaxJsonStringBytes + 1, 'n') + R"("}]})";
    return text.c_str();
}

// A template of 10,001 objects: a root and 10,000 children.
const char* thirtyThousandChildren() {
    // The loop writes 30000 empty children, which with the root makes 30,001 objects. Nested once
    // under another root the total is 30,002 and fits under the cap of 60,000. Nested twice it is
    // 60,003, so the error falls on the second child.
    static const std::string text = [] {
        std::string out = R"({"children":[)";
        // The comma goes before each entry except the first, which keeps the array valid JSON.
        for (int i = 0; i < 30000; ++i) out += i ? ",{}" : "{}";
        return out + "]}";
    }();
    return text.c_str();
}

struct BadCase {
    // Pairs of path and text, written on top of the fixture's own files. A case can therefore use
    // templates/Wheel.json or data/Prices.json without supplying it.
    std::vector<std::pair<const char*, const char*>> files;
    const char* message;
    // GoogleTest finds this by argument lookup and prints the message for a failing case instead
    // of the raw bytes of the struct.
    friend void PrintTo(const BadCase& c, std::ostream* out) { *out << c.message; }
};

class BadTemplates : public Templates, public testing::WithParamInterface<BadCase> {};

TEST_P(BadTemplates, OneClearErrorAndTheSceneGraphIsUnchanged) {
    for (const auto& [path, text] : GetParam().files) folder.put(path, text);
    // Gives the scene a root object, so that the comparison is not between two empty lists, and
    // later serves as the parent for the second attempt.
    SceneObject& bystander = SceneObject::create("Bystander");
    const std::vector<SceneObject*> before = engine.activeScene().rootObjects();
    try {
        Instantiator::instantiate("templates/T.json");
        ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
        // Only the start is compared, so a case may leave out the tail of a message, such as the
        // rest of the JSON library's own wording.
        EXPECT_THAT(e.what(), testing::StartsWith(GetParam().message));
    }
    EXPECT_EQ(engine.activeScene().rootObjects(), before);
    // No component may wake before the whole template has proved good, even when the fault lies in
    // a child and the parent's components are valid.
    EXPECT_TRUE(Mover::calls.empty());
    // Data assets loaded for the failed build are unloaded again.
    EXPECT_EQ(AssetDatabase::shared().loadedDataAssets(), std::vector<std::string>{});

    // Below a parent, too, nothing is left half-built.
    Transform& parent = bystander.transform();
    // The same content must fail again on the second try, so the first failure may not leave
    // behind anything that lets a broken template through.
    EXPECT_THROW(Instantiator::instantiate("templates/T.json", &parent), ContentError);
    EXPECT_EQ(parent.childCount(), 0);
    EXPECT_TRUE(Mover::calls.empty());
}

// Messages have the form file, JSON pointer, what was expected. The file is the one holding the
// fault, so the cycle through two templates is reported in U.json. In the first case the text is 8
// characters long, so the parser stops at column 9, the end of the input. The case with valid
// prices and a bad target is there for the unload check, since it names a real data asset before
// it fails.
INSTANTIATE_TEST_SUITE_P(
    Content, BadTemplates,
    testing::Values(
        BadCase{{{"templates/T.json", R"({"name":)"}},
                "templates/T.json: (document): well-formed JSON ([json.exception.parse_error.101] parse "
                "error at line 1, "
                "column 9"},
        BadCase{{{"templates/T.json", R"({"name":"A","layer":5e55555})"}},
                "templates/T.json: (document): well-formed JSON ([json.exception.out_of_range.406] number "
                "overflow"},
        BadCase{{{"templates/T.json", R"({"components":[{"type":"Mover","fields":{"speed":"fast"}}]})"}},
                "templates/T.json: /components/0/fields/speed: a number"},
        BadCase{
            {{"templates/T.json", R"({"components":[{"type":"Rocket"}]})"}},
            "templates/T.json: /components/0/type: a registered component type (no component type 'Rocket')"},
        BadCase{{{"templates/T.json", R"({"components":[{"type":"Marker","fields":{"colour":1}}]})"}},
                "templates/T.json: /components/0/fields/colour: a field of Marker (label, lit)"},
        BadCase{
            {{"templates/T.json",
              R"({"children":[{"name":"A","components":[{"type":"Mover","fields":{"target":"A/Nope"}}]}]})"}},
            "templates/T.json: /children/0/components/0/fields/target: the path of an object in the same "
            "template or scene (no object at 'A/Nope')"},
        BadCase{{{"templates/T.json", R"({"components":[{"type":"Marker"}],
                    "children":[{"components":[{"type":"Mover","fields":{"leader":""}}]}]})"}},
                "templates/T.json: /children/0/components/0/fields/leader: a path to an object with a "
                "content_test::Mover component"},
        BadCase{
            {{"templates/T.json", R"({"components":[{"type":"Mover","fields":{"prices":"data/Prices.json"}}],
                    "children":[{"name":"A","components":[{"type":"Mover","fields":{"target":"A/Nope"}}]}]})"}},
            "templates/T.json: /children/0/components/0/fields/target: the path of an object in the same "
            "template or scene (no object at 'A/Nope')"},
        BadCase{{{"templates/T.json", R"({"children":[{"template":"templates/Gone.json"}]})"}},
                "templates/T.json: /children/0/template: the path of an existing asset file (no file "
                "'templates/Gone.json')"},
        BadCase{
            {{"templates/T.json", R"({"children":[{"template":"templates/T.json"}]})"}},
            "templates/T.json: /children/0/template: a template that does not nest itself (templates/T.json "
            "-> templates/T.json)"},
        BadCase{{{"templates/T.json", R"({"children":[{"template":"templates/U.json"}]})"},
                 {"templates/U.json", R"({"children":[{"children":[{"template":"templates/T.json"}]}]})"}},
                "templates/U.json: /children/0/children/0/template: a template that does not nest itself "
                "(templates/T.json -> templates/U.json -> templates/T.json)"},
        BadCase{{{"templates/T.json",
                  R"({"template":"templates/Wheel.json","overrides":[{"path":"Hub","active":false}]})"}},
                "templates/T.json: /overrides/0/path: the path of an object in templates/Wheel.json (no "
                "object at "
                "'Hub')"},
        BadCase{{{"templates/T.json",
                  R"({"components":[{"type":"Mover","fields":{"prices":"data/None.json"}}]})"}},
                "templates/T.json: /components/0/fields/prices: the path of an existing asset file (no file "
                "'data/None.json')"},
        BadCase{{{"templates/T.json",
                  R"({"components":[{"type":"Mover","fields":{"prices":"data/Progress.json"}}]})"}},
                "templates/T.json: /components/0/fields/prices: the path of a PriceTable data asset"},
        BadCase{{{"templates/T.json", R"({"layer":40})"}}, "templates/T.json: /layer: a layer from 0 to 31"},
        BadCase{{{"templates/T.json", R"({"children":[{"layer":""}]})"}},
                "templates/T.json: /children/0/layer: a layer from 0 to 31 or a layer name"},
        BadCase{
            {{"templates/T.json", R"({"colour":"red"})"}},
            "templates/T.json: /colour: one of the members name, tag, layer, active, transform, components, "
            "children, template, overrides"},
        BadCase{{{"templates/T.json", R"({"transform":{"rotation":[0,90]}})"}},
                "templates/T.json: /transform/rotation: an array of 3 Euler angles in degrees"},
        // A name is copied into every instance: one too long is refused where it is read.
        BadCase{{{"templates/T.json", longName()}},
                "templates/T.json: /children/0/name: a string of at most 16384 bytes (this one has 16385)"},
        // A scene is no template: refused at the reference, not as a template file that is malformed.
        BadCase{{{"templates/T.json", R"({"children":[{"template":"scenes/Main.json"}]})"},
                 {"scenes/Main.json", R"({"objects":[]})"}},
                "templates/T.json: /children/0/template: the path of a template, not of a scene "
                "('scenes/Main.json')"},
        // 1 + 2 x 30,001 objects: the second nesting passes the cap of 60,000.
        BadCase{{{"templates/T.json",
                  R"({"children":[{"template":"templates/U.json"},{"template":"templates/U.json"}]})"},
                 {"templates/U.json", thirtyThousandChildren()}},
                "templates/T.json: /children/1: at most 60000 objects in one instance, nested templates "
                "included"}));

}  // namespace
