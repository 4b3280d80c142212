#pragma once
// Follow cameras and a camera manager for a test kind enumeration, built from scene text the way the game
// authors them, in a fresh engine stepped at chosen frame lengths.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/cameras/BaseCamera.h"
#include "framework/cameras/BaseCameraManager.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/SceneObject.h"
#include "platform/reflection/EnumNames.h"
#include "support/EngineTest.h"
#include "tests/platform/storage/TempDir.h"

namespace camera_test {

enum class Kind { Blend, Near, Far, Spare };
GELATOWER_ENUM_NAMES(Kind, {Kind::Blend, "Blend"}, {Kind::Near, "Near"}, {Kind::Far, "Far"},
                     {Kind::Spare, "Spare"})

// Content names: "TestFollowCamera" and "TestCameraManager".
using FollowCamera = Morv::BaseCamera<Kind>;
class TestCameraManager : public Morv::BaseCameraManager<Kind> {};

class CameraRig : public testing_support::EngineTest {
  protected:
    storage_test::TempDir content;
    std::unique_ptr<platform::AssetDatabase> assets;

    // Instantiates a scene of `objects` (JSON object texts, joined into the scene's list).
    void load(const std::vector<std::string>& objects);
    // Destroys every root object of the active scene now.
    static void clear();

    // A camera object: camera (vertical field of view `fov`), audio listener and follow camera with
    // `fields` (a JSON object text), at `position` turned by `rotation` (JSON texts of Euler degrees).
    static std::string camera(const std::string& name, const std::string& fields, float fov = 60.0f,
                              const std::string& position = "[0, 0, 0]",
                              const std::string& rotation = "[0, 0, 0]");

    // The object at a "/"-separated path from a root ("Cameras/Near"); throws when absent.
    static platform::SceneObject& object(const std::string& path);
    static FollowCamera& follow(const std::string& path);
};

// Component by component within `tolerance`.
void expectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f);
// The angle between two rotations, degrees.
float angleBetween(const glm::quat& a, const glm::quat& b);

}  // namespace camera_test
