// The platform's components read from templates: one small template per area, with authored values
// that differ from the defaults, and values that the components' setters would have corrected.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TestContent.h"
#include "platform/animator/Animator.h"
#include "platform/animator/SkinnedMeshRenderer.h"
#include "platform/animator/StringHash.h"
#include "platform/assets/Instantiator.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/spline/RoadGenerator.h"
#include "platform/spline/Spline.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventRelay.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "support/EngineTest.h"

using namespace platform;
using namespace content_test;

namespace {

using V2 = glm::vec2;
using V3 = glm::vec3;
using V4 = glm::vec4;

// Resolves a path of names from the root, so "Ball" reaches a child and "On/Mark" a grandchild. A
// missing object throws instead of giving null: callers use the reference at once, and the
// exception text names the path that a misspelt template or check asked for.
SceneObject& child(SceneObject& root, std::string_view path) {
    Transform* found = root.transform().find(path);
    if (!found) throw std::runtime_error("no " + std::string(path));
    return found->sceneObject();
}

// Gives the component by reference, so a check can read it without a null test. When it is absent
// the exception names both the type and the object, which tells a component that was never built
// apart from one built with wrong values.
template <typename T>
T& component(SceneObject& object) {
    T* found = object.getComponent<T>();
    if (!found) throw std::runtime_error("no " + typeName<T>() + " on " + object.name());
    return *found;
}

// One row of the parameterized test: a template and the check that runs on the root built from it.
// The name becomes the last part of the test's name, so it must be unique among the rows and hold
// only characters that GoogleTest accepts there.
struct AreaCase {
    const char* name;
    const char* json;
    std::function<void(SceneObject&)> check;
};

// Each row is instantiated as a test of its own, so a fault in one area does not hide the others.
// The JSON and the lambda below it belong together: a value changed in one must be changed in the
// other, with any correction that loading applies worked out by hand.
const AreaCase kAreas[] = {
    {"Graphics",
     R"({"components":[
       {"type":"Camera","fields":{"fieldOfView":40,"nearClipPlane":0.1,"farClipPlane":300,"orthographic":true,
         "orthographicSize":8,"depth":2,"clear":"DepthOnly"}},
       {"type":"Light","fields":{"color":[0.5,0.25,1,1],"intensity":1.5}},
       {"type":"MeshRenderer","fields":{"shape":"Torus","color":[1,0,0,0.5],"texture":"Stripes",
         "textureOffset":[0.25,0.5],"textureScale":[2,3],"lit":false,"transparent":true,"sharedMaterial":false,
         "blendWeight":40}},
       {"type":"ParticleSystem","fields":{"playOnAwake":true,"looping":true,"duration":2,"rate":5,"burst":3,
         "lifetime":1.25,"speed":4,"spread":10,"size":0.5,"endSize":0.25,"startColor":[1,1,0,1],
         "endColor":[0,0,1,0],"gravity":9,"worldSpace":false,"maxParticles":16}}]})",
     [](SceneObject& o) {
         const Camera& c = component<Camera>(o);
         EXPECT_EQ(c.fieldOfView, 40.0f);
         // 0.1 has no exact binary form, so this comparison allows a few units in the last place.
         // Values such as 40, 300 and 8 are exact in a float and are compared exactly.
         EXPECT_FLOAT_EQ(c.nearClipPlane, 0.1f);
         EXPECT_EQ(c.farClipPlane, 300.0f);
         EXPECT_TRUE(c.orthographic);
         EXPECT_EQ(c.orthographicSize, 8.0f);
         EXPECT_EQ(c.depth, 2.0f);
         // Enum fields are authored by enumerator name, here the string "DepthOnly", and arrive as
         // the enum value.
         EXPECT_EQ(c.clear, CameraClear::DepthOnly);
         const Light& l = component<Light>(o);
         EXPECT_EQ(l.color, V4(0.5f, 0.25f, 1.0f, 1.0f));
         EXPECT_EQ(l.intensity, 1.5f);
         const MeshRenderer& m = component<MeshRenderer>(o);
         EXPECT_EQ(m.shape, PrimitiveShape::Torus);
         EXPECT_EQ(m.color, V4(1.0f, 0.0f, 0.0f, 0.5f));
         EXPECT_EQ(m.texture, SurfaceTexture::Stripes);
         EXPECT_EQ(m.textureOffset, V2(0.25f, 0.5f));
         EXPECT_EQ(m.textureScale, V2(2.0f, 3.0f));
         EXPECT_FALSE(m.lit);
         EXPECT_TRUE(m.transparent);
         EXPECT_FALSE(m.sharedMaterial);
         // The weight keeps the scale it was authored in: 40 stays 40 and is not turned into a
         // fraction.
         EXPECT_EQ(m.blendWeight, 40.0f);
         const ParticleSystem& p = component<ParticleSystem>(o);
         EXPECT_TRUE(p.playOnAwake);
         EXPECT_TRUE(p.looping);
         EXPECT_EQ(p.duration, 2.0f);
         EXPECT_EQ(p.rate, 5.0f);
         EXPECT_EQ(p.burst, 3);
         EXPECT_EQ(p.lifetime, 1.25f);
         EXPECT_EQ(p.speed, 4.0f);
         EXPECT_EQ(p.spread, 10.0f);
         EXPECT_EQ(p.size, 0.5f);
         EXPECT_EQ(p.endSize, 0.25f);
         EXPECT_EQ(p.startColor, V4(1.0f, 1.0f, 0.0f, 1.0f));
         EXPECT_EQ(p.endColor, V4(0.0f, 0.0f, 1.0f, 0.0f));
         EXPECT_EQ(p.gravity, 9.0f);
         EXPECT_FALSE(p.worldSpace);
         EXPECT_EQ(p.maxParticles, 16);
     }},
    {"Physics",
     R"({"components":[
       {"type":"Rigidbody","fields":{"velocity":[1,2,3],"isKinematic":true,"useGravity":true}},
       {"type":"BoxCollider","fields":{"center":[0,1,0],"isTrigger":true,"size":[2,3,4]}}],
      "children":[
       {"name":"Ball","components":[{"type":"SphereCollider","fields":{"center":[0,0,1],"radius":0.75}}]},
       {"name":"Pill","components":[{"type":"CapsuleCollider","fields":{"radius":0.25,"height":3,
         "direction":"Z"}}]}]})",
     [](SceneObject& o) {
         const Rigidbody& r = component<Rigidbody>(o);
         EXPECT_EQ(r.velocity, V3(1.0f, 2.0f, 3.0f));
         // Both flags are authored true and both must arrive: being kinematic does not clear the
         // gravity flag on load.
         EXPECT_TRUE(r.isKinematic);
         EXPECT_TRUE(r.useGravity);
         const BoxCollider& b = component<BoxCollider>(o);
         EXPECT_EQ(b.center, V3(0.0f, 1.0f, 0.0f));
         EXPECT_TRUE(b.isTrigger);
         EXPECT_EQ(b.size, V3(2.0f, 3.0f, 4.0f));
         const SphereCollider& s = component<SphereCollider>(child(o, "Ball"));
         EXPECT_EQ(s.center, V3(0.0f, 0.0f, 1.0f));
         // Ball leaves isTrigger out, so this is the default. The true authored on the root's box
         // must not reach another collider of the same body.
         EXPECT_FALSE(s.isTrigger);
         EXPECT_EQ(s.radius, 0.75f);
         const CapsuleCollider& c = component<CapsuleCollider>(child(o, "Pill"));
         EXPECT_EQ(c.radius, 0.25f);
         EXPECT_EQ(c.height, 3.0f);
         EXPECT_EQ(c.direction, CapsuleCollider::Axis::Z);
         // Ball has no Rigidbody of its own, and the only one in this template is on the root, so
         // the collider must have found its body by looking up the hierarchy.
         EXPECT_EQ(&s.attachedRigidbody()->sceneObject(), &o);
     }},
    {"Spline",
     R"({"components":[{"type":"RoadGenerator"}],
      "children":[{"name":"Road","components":[{"type":"Spline","fields":{
        "points":[[0,0,0],[0,0,1],[0,0,2],[0,0,3]],"interpolation":"Bezier","space":"World"}}]}]})",
     [](SceneObject& o) {
         const RoadGenerator& road = component<RoadGenerator>(o);
         // The template authors no field for the RoadGenerator, so its one spline must have come
         // from the child Road. The assertion is fatal because the next line indexes the list; it
         // leaves only this lambda, and the calling test goes on to its log check.
         ASSERT_EQ(road.splines().size(), 1u);
         Spline& s = *road.splines()[0];
         EXPECT_EQ(s.points, (std::vector<V3>{{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}}));
         EXPECT_EQ(s.interpolation, Spline::Interpolation::Bezier);
         EXPECT_EQ(s.space, Spline::Space::World);
         // The length is read only after a successful build, so a failed build ends the check here
         // and not in a misleading length.
         ASSERT_TRUE(s.build());
         // The four points lie in order on the z axis from 0 to 3, so the curve runs straight and
         // measures 3 - 0 = 3. The tolerance leaves room for rounding in the measurement.
         EXPECT_NEAR(s.length(), 3.0f, 1e-3f);
     }},
    {"Animator",
     R"({"components":[
       {"type":"Animator","fields":{"speed":2,"controller":"animators/Tiny.json"}},
       {"type":"SkinnedMeshRenderer","fields":{"mesh":"Head","blendShapeWeights":[150,-3,40]}}]})",
     [](SceneObject& o) {
         const Animator& a = component<Animator>(o);
         EXPECT_EQ(a.speed, 2.0f);
         EXPECT_EQ(a.controllerPath, "animators/Tiny.json");
         // Fatal, because the state read below makes sense only with a loaded controller. The file
         // comes from the fixture's SetUp.
         ASSERT_NE(a.controller(), nullptr);
         // The test steps no frame, so layer 0 must already stand in its defaultState, "Idle",
         // when instantiation returns. States are identified by the hash of their name.
         EXPECT_EQ(a.currentState(0).nameHash, stringToHash("Idle"));
         const SkinnedMeshRenderer& m = component<SkinnedMeshRenderer>(o);
         EXPECT_EQ(m.mesh, "Head");
         // Weights are held to the range 0 to 100, each on its own: 150 becomes 100, -3 becomes 0
         // and 40 passes unchanged.
         EXPECT_EQ(m.blendShapeWeights(), (std::vector<float>{100.0f, 0.0f, 40.0f}));
     }},
    {"UI",
     R"({"components":[
       {"type":"Canvas","fields":{"sortingOrder":3}},
       {"type":"CanvasScaler","fields":{"referenceResolution":[720,1280],"matchWidthOrHeight":4}},
       {"type":"CanvasGroup","fields":{"alpha":3,"interactable":false,"blocksRaycasts":false}}],
      "children":[
       {"name":"Panel","components":[
         {"type":"RectTransform","fields":{"anchorMin":[0,0.25],"anchorMax":[1,0.75],"pivot":[0,1],
           "anchoredPosition":[10,20],"sizeDelta":[-40,30]}},
         {"type":"Image","fields":{"color":[0,1,0,0.5],"raycastTarget":false,"fillMethod":"Horizontal",
           "fillAmount":2}},
         {"type":"PointerEventRelay"}]},
       {"name":"Label","components":[{"type":"RectTransform"},
         {"type":"Text","fields":{"text":"Hi","fontSize":0,"bestFit":true,"minSize":30,"maxSize":20,
           "alignment":"LowerRight"}}]},
       {"name":"Ok","components":[{"type":"Button","fields":{"interactable":false}}]},
       {"name":"On","components":[{"type":"Toggle","fields":{"isOn":true,"checkmark":"On/Mark"}}],
        "children":[{"name":"Mark","components":[{"type":"RectTransform"},{"type":"Image"}]}]},
       {"name":"Off","components":[{"type":"Toggle","fields":{"checkmark":"Off/Mark"}}],
        "children":[{"name":"Mark","components":[{"type":"RectTransform"},{"type":"Image"}]}]},
       {"name":"Pick","components":[{"type":"Dropdown","fields":{"options":["a","b","c"],"value":7,
         "caption":"Pick/Caption"}}],
        "children":[{"name":"Caption","components":[{"type":"RectTransform"},{"type":"Text"}]}]}]})",
     [](SceneObject& o) {
         EXPECT_EQ(component<Canvas>(o).sortingOrder(), 3);
         const CanvasScaler& scaler = component<CanvasScaler>(o);
         EXPECT_EQ(scaler.referenceResolution(), V2(720.0f, 1280.0f));
         // Authored as 4, which is above the upper end of the range, so it arrives as 1.
         EXPECT_EQ(scaler.matchWidthOrHeight(), 1.0f);
         const CanvasGroup& group = component<CanvasGroup>(o);
         // Alpha 3 is cut to 1, while the two flags beside it keep their authored false.
         EXPECT_EQ(group.alpha(), 1.0f);
         EXPECT_FALSE(group.interactable());
         EXPECT_FALSE(group.blocksRaycasts());
         SceneObject& panel = child(o, "Panel");
         const RectTransform& rt = component<RectTransform>(panel);
         EXPECT_EQ(rt.anchorMin(), V2(0.0f, 0.25f));
         EXPECT_EQ(rt.anchorMax(), V2(1.0f, 0.75f));
         EXPECT_EQ(rt.pivot(), V2(0.0f, 1.0f));
         EXPECT_EQ(rt.anchoredPosition(), V2(10.0f, 20.0f));
         // A negative size is legal in a RectTransform, so -40 must arrive as written and not be
         // raised to 0.
         EXPECT_EQ(rt.sizeDelta(), V2(-40.0f, 30.0f));
         const Image& image = component<Image>(panel);
         EXPECT_EQ(image.color(), V4(0.0f, 1.0f, 0.0f, 0.5f));
         EXPECT_FALSE(image.raycastTarget());
         EXPECT_EQ(image.fillMethod(), ImageFillMethod::Horizontal);
         // The authored 2 is limited to 1, a completely filled image.
         EXPECT_EQ(image.fillAmount(), 1.0f);
         // The relay is authored without a fields member, which is allowed; that it exists is all
         // there is to check.
         EXPECT_NE(panel.getComponent<PointerEventRelay>(), nullptr);
         const Text& text = component<Text>(child(o, "Label"));
         EXPECT_EQ(text.text(), "Hi");
         // A font size of 0 is raised to 1, the smallest size accepted.
         EXPECT_EQ(text.fontSize(), 1);
         EXPECT_TRUE(text.bestFit());
         EXPECT_EQ(text.minSize(), 30);
         // The authored maximum of 20 lies below the minimum of 30. The minimum wins and the
         // maximum is raised to it, so the range for best fit is never inverted.
         EXPECT_EQ(text.maxSize(), 30);
         EXPECT_EQ(text.alignment(), TextAnchor::LowerRight);
         EXPECT_FALSE(component<Button>(child(o, "Ok")).interactable());
         const Toggle& on = component<Toggle>(child(o, "On"));
         EXPECT_TRUE(on.isOn());
         // The reference is authored as "On/Mark", a path that starts at the template's root and
         // not at the Toggle. Comparing addresses proves that it names this very Image and not the
         // one of the same name under Off.
         EXPECT_EQ(on.checkmark().get(), child(o, "On/Mark").getComponent<Image>());
         // Neither Mark authors an enabled state, so the difference between this line and the next
         // comes from the toggles: On shows its checkmark, and Off, which leaves isOn out, hides
         // it.
         EXPECT_TRUE(on.checkmark()->enabled());
         EXPECT_FALSE(component<Toggle>(child(o, "Off")).checkmark()->enabled());
         EXPECT_EQ(component<Dropdown>(child(o, "Pick")).options(),
                   (std::vector<std::string>{"a", "b", "c"}));
         // Three options give the indices 0 to 2, so the authored 7 is cut to the last one, 2.
         EXPECT_EQ(component<Dropdown>(child(o, "Pick")).value(), 2);
         // The caption has to follow the corrected value, not the authored one: options[2] is "c".
         // The Text itself authors no string.
         EXPECT_EQ(component<Text>(child(o, "Pick/Caption")).text(), "c");
     }},
};

// Points the global assets root at a temporary folder and puts one small controller there, so that
// templates and the assets they name resolve to files the test wrote.
class ComponentRegistration : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        // The root has to be set before a test instantiates anything, because templates and
        // controllers are named by paths relative to it.
        Resources::setAssetsRoot(folder.path());
        folder.put("animators/Tiny.json",
                   R"({"layers":[{"defaultState":"Idle","states":[{"name":"Idle"}]}]})");
    }
    // The root is static and outlives the fixture, so it is reset here, before the folder member
    // is destroyed, and does not go on naming a folder of a finished test.
    void TearDown() override { Resources::setAssetsRoot(""); }

    AssetsFolder folder;
};

// Adds the row to the fixture. Tests without a parameter stay on the base class, so they run once
// and not once per area.
class ComponentAreas : public ComponentRegistration, public testing::WithParamInterface<AreaCase> {};

// Writes the row's JSON as a file, builds it through the Instantiator and hands the root to the
// row's check, so the whole way from text to live components is covered.
TEST_P(ComponentAreas, AuthoredFieldsArriveAsTheSettersWouldLeaveThem) {
    folder.put("templates/T.json", GetParam().json);
    // Capturing starts before the instantiation, so messages from awake are seen as well.
    LogCapture capture;
    SceneObject& root = Instantiator::instantiate("templates/T.json");
    GetParam().check(root);
    // Values that are merely out of range, such as alpha 3 or weight 150, are corrected without a
    // message. The log is examined after the check, so anything logged while the check ran, for
    // instance by the spline's build, fails the test too.
    EXPECT_THAT(capture.entries(), testing::IsEmpty());
}

// The generator replaces the numeric suffix with the row's name, so a failing area can be read
// from the test name and selected with a filter.
INSTANTIATE_TEST_SUITE_P(Areas, ComponentAreas, testing::ValuesIn(kAreas),
                         [](const auto& info) { return std::string(info.param.name); });

// Covers the values that cannot simply be limited to a range. Instantiation still succeeds: the
// components fall back to a usable state, and each fault gives one message naming the object it
// belongs to.
TEST_F(ComponentRegistration, UnusableAuthoredValuesAreLoggedAndReplaced) {
    folder.put("templates/T.json", R"({"name":"Hud","components":[
        {"type":"CanvasScaler","fields":{"referenceResolution":[0,1280]}},
        {"type":"Animator","fields":{"controller":"../Tiny.json"}}],
      "children":[{"name":"Face","components":[{"type":"Animator","fields":{"controller":"animators/None.json"}}]}]})");
    LogCapture capture;
    SceneObject& root = Instantiator::instantiate("templates/T.json");
    // Only the width of 0 is unusable, yet the pair is replaced as a whole: the result is 1080 x
    // 1920, not 1080 x 1280.
    EXPECT_EQ(component<CanvasScaler>(root).referenceResolution(), CanvasScaler::kDefaultReferenceResolution);
    EXPECT_EQ(component<Animator>(root).controller(), nullptr);
    EXPECT_EQ(component<Animator>(child(root, "Face")).controller(), nullptr);
    // ElementsAre fixes the number of messages and their order: the root's components as they are
    // listed, then the child's. A path that leaves the assets folder and a path to a file that
    // does not exist get different wording.
    EXPECT_THAT(
        capture.texts(),
        testing::ElementsAre(
            "[CanvasScaler::awake] Reference resolution 0 x 1280 of Hud is below 1 x 1; using 1080 x 1920",
            "[Animator::awake] Animator of Hud: /controller: a relative \".json\" asset path inside the "
            "assets "
            "folder (not '../Tiny.json')",
            "[Animator::awake] Animator of Face: /controller: the path of an existing asset file (no file "
            "'animators/None.json')"));
}

TEST_F(ComponentRegistration, AnimatorsNamingOneControllerShareIt) {
    folder.put("templates/T.json",
               R"({"components":[{"type":"Animator","fields":{"controller":"animators/Tiny.json"}}],
      "children":[{"name":"B","components":[{"type":"Animator","fields":{"controller":"animators/Tiny.json"}}]}]})");
    SceneObject& root = Instantiator::instantiate("templates/T.json");
    // Without this check two failed loads would pass the comparison below, since two null pointers
    // are equal.
    ASSERT_NE(component<Animator>(root).controller(), nullptr);
    EXPECT_EQ(component<Animator>(root).controller(), component<Animator>(child(root, "B")).controller());
}

}  // namespace
