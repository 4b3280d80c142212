/*
 * Turns JSON snippets into a live scene for the camera tests and finds objects in it again. A test
 * builds object texts with the camera helper, passes them to load, which writes one scene file and
 * instantiates it, then reaches the results by path. The lookups work on the engine's active scene
 * and throw when nothing matches, so a mistyped path fails with its name. Two numeric helpers
 * compare positions and rotations.
 */
#include "CameraRig.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/assets/Instantiator.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/reflection/Reflect.h"

GELATOWER_REFLECT_NAMED(Morv::BaseCamera<camera_test::Kind>, platform::Component, "TestFollowCamera") {
    Morv::BaseCamera<camera_test::Kind>::reflectFields(type);
}

// This file's classes, registered when the test program starts (support/TestTypes.h).
[[maybe_unused]] const bool typesRegistered = [] {
    GELATOWER_REGISTER(Morv::BaseCamera<camera_test::Kind>);
    return true;
}();

namespace camera_test {

GELATOWER_REFLECT(TestCameraManager, platform::Component) {}

// And this one, in its namespace.
[[maybe_unused]] const bool typesRegistered = [] {
    GELATOWER_REGISTER(TestCameraManager);
    return true;
}();

void CameraRig::load(const std::vector<std::string>& objects) {
    std::string list;
    for (const std::string& o : objects) list += (list.empty() ? "" : ",\n") + o;
    content.put("scenes/S.json", "{\"objects\": [" + list + "]}");
    // A second load replaces the database of the first, after the scene file has been rewritten.
    assets = std::make_unique<platform::AssetDatabase>(content.path());
    platform::Instantiator::instantiateScene(*assets->parseScene("scenes/S.json"), engine.activeScene(),
                                             *assets);
}

void CameraRig::clear() {
    // The loop runs over its own vector, because destroying a root changes the scene's set of
    // roots.
    std::vector<platform::SceneObject*> roots = platform::Engine::current().activeScene().rootObjects();
    for (platform::SceneObject* root : roots) platform::Object::destroyImmediate(root);
}

std::string CameraRig::camera(const std::string& name, const std::string& fields, float fov,
                              const std::string& position, const std::string& rotation) {
    return R"({"name": ")" + name + R"(", "transform": {"position": )" + position + R"(, "rotation": )" +
           rotation + R"(}, "components": [{"type": "Camera", "fields": {"fieldOfView": )" +
           std::to_string(fov) + R"(}}, {"type": "AudioListener"}, {"type": "TestFollowCamera", "fields": )" +
           fields + "}]}";
}

platform::SceneObject& CameraRig::object(const std::string& path) {
    // For "Cameras/Near" the slash is at 7, giving root "Cameras" and remainder "Near"; with no
    // slash, substr takes the whole path as the root name.
    const size_t slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    for (platform::SceneObject* root : platform::Engine::current().activeScene().rootObjects()) {
        if (root->name() != rootName) continue;
        if (slash == std::string::npos) return *root;
        // A miss does not end the search: another root of the same name may still hold the child.
        if (platform::Transform* found = root->transform().find(path.substr(slash + 1)))
            return found->sceneObject();
    }
    throw std::logic_error("no object at " + path);
}

FollowCamera& CameraRig::follow(const std::string& path) {
    auto* camera = object(path).getComponent<FollowCamera>();
    if (!camera) throw std::logic_error("no follow camera at " + path);
    return *camera;
}

void expectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

float angleBetween(const glm::quat& a, const glm::quat& b) {
    // q and -q are the same rotation, hence abs; min keeps rounding from pushing acos past 1 into
    // NaN. A quarter turn against identity has a dot of about 0.7071, so acos gives 45 degrees,
    // doubled to 90.
    const float d = std::min(1.0f, std::abs(glm::dot(a, b)));
    return glm::degrees(2.0f * std::acos(d));
}

}  // namespace camera_test
