/*
 * Loads a small scene with three authored cameras and a manager, then drives the manager through
 * its base class interface. The test runs in sequence: initialize, look up cameras, switch, and
 * finally ask for a kind the scene lacks.
 */
#include "game/cameras/CameraManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiator.h"
#include "platform/graphics/Camera.h"
#include "support/EngineTest.h"
#include "tests/platform/storage/TempDir.h"

namespace {

// The fields argument is inserted as raw JSON, so it has to be a complete object with its braces.
std::string camera(const std::string& name, const std::string& fields) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "Camera"}, {"type": "AudioListener"},
        {"type": "Morv.BaseCamera<CameraType>", "fields": )" +
           fields + "}]}";
}

class CameraManagerTest : public testing_support::EngineTest {
  protected:
    storage_test::TempDir content;
    // Created in SetUp, once the scene file has been written. Being declared after the folder, the
    // database is destroyed while the folder still exists.
    std::unique_ptr<platform::AssetDatabase> assets;

    void SetUp() override {
        // The cameras are children of the object tagged CameraParentTag, while the manager sits on
        // a separate root object. Kinds are written as enum names, which the loader must turn into
        // CameraType values.
        content.put("scenes/S.json",
                    R"({"objects": [{"name": "Cameras", "tag": "CameraParentTag", "children": [)" +
                        camera("Main", R"({"_type": "Main"})") + "," +
                        camera("Transition", R"({"_type": "Transition", "_isTransitionCamera": true})") +
                        "," + camera("End", R"({"_type": "EndGame", "_updateMethod": "Late"})") +
                        R"(]}, {"name": "Managers", "components": [{"type": "CameraManager"}]}]})");
        assets = std::make_unique<platform::AssetDatabase>(content.path());
        platform::Instantiator::instantiateScene(*assets->parseScene("scenes/S.json"), engine.activeScene(),
                                                 *assets);
    }
};

TEST_F(CameraManagerTest, TheGamesKindsAreAuthoredByNameAndSwitchedThroughTheInstance) {
    Morv::BaseCameraManager<CameraType>* manager = CameraManager::instance();
    ASSERT_NE(manager, nullptr);
    // Called by hand before the first query; afterwards the Main camera is the current one.
    manager->initialize();
    EXPECT_EQ(manager->currentCamera()->type(), CameraType::Main);
    EXPECT_TRUE(manager->bringCamera(CameraType::Transition).isTransitionCamera());

    // With a duration of zero the switch is complete when the call returns, so the checks below
    // need no frame in between.
    manager->switchCamera(CameraType::EndGame, 0.0f);
    EXPECT_EQ(manager->activeCamera(), manager->bringCamera(CameraType::EndGame).camera());
    EXPECT_TRUE(manager->activeCamera()->enabled());
    EXPECT_FALSE(manager->bringCamera(CameraType::Main).camera()->enabled());

    try {
        // No camera of this kind was authored. The error names bringCamera although switchCamera
        // was called, because the lookup happens there, and it gives the kind by its enum name.
        manager->switchCamera(CameraType::EndGameComplete, 0.5f);
        FAIL() << "expected a throw";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "[CameraManager::bringCamera] 'EndGameComplete' camera is not registered!");
    }
}

}  // namespace
