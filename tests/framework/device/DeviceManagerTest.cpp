/*
 * Checks that a device whose model or name contains a listed fragment is held to 30 frames per
 * second, and that other devices keep their rate. The fixture writes a list asset and a scene that
 * refers to it into a temporary folder, instantiates the scene and hands out its manager. Tests
 * then either call setPerformanceAdaptation with a made-up device or run frames so that the
 * component starts by itself. The target frame rate belongs to the application and not to a
 * manager, so tests that check it set it to 60 before the adaptation.
 */
#include "framework/device/DeviceManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiator.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/device/DeviceInfo.h"
#include "platform/validation/ContentValidator.h"
#include "support/EngineTest.h"
#include "tests/platform/storage/TempDir.h"

namespace {

using Morv::DeviceManager;
using platform::Application;

// A device manager over lists authored in a data asset.
class DeviceManagerTest : public testing_support::EngineTest {
  protected:
    // Declared before the database, so that the folder is removed after the database is gone.
    storage_test::TempDir content;
    std::unique_ptr<platform::AssetDatabase> assets;
    platform::LogCapture log;

    // Takes the fields of the list asset as a JSON object; a list left out keeps its default. Each
    // call rewrites both files and replaces the database, so a test can make a second manager with
    // other lists.
    DeviceManager& make(const std::string& lists) {
        content.put("data/DeviceListSO.json", R"({"type": "Morv.DeviceListSO", "fields": )" + lists + "}");
        content.put("scenes/Boot.json", R"({"objects": [{"name": "Device", "components": [
            {"type": "Morv.DeviceManager", "fields": {"_deviceListSO": "data/DeviceListSO.json"}}]}]})");
        assets = std::make_unique<platform::AssetDatabase>(content.path());
        auto roots = platform::Instantiator::instantiateScene(*assets->parseScene("scenes/Boot.json"),
                                                              engine.activeScene(), *assets);
        return *roots[0]->getComponent<DeviceManager>();
    }
    std::vector<std::string> infos() const { return log.texts(platform::LogLevel::Info); }
};

TEST_F(DeviceManagerTest, AListedModelRunsAtThirtyFramesPerSecond) {
    Application::setTargetFrameRate(60);
    DeviceManager& manager = make(
        R"({"_halfTextureQualityDeviceList": ["gt-i9300"], "_eighthTextureQualityDeviceList": ["SM-J2"]})");
    // Case does not matter: "SM-J2" is found in "SM-J200F", and the log shows the model in lower
    // case.
    manager.setPerformanceAdaptation("SM-J200F", "Galaxy J2");
    EXPECT_EQ(Application::targetFrameRate(), 30);
    EXPECT_EQ(infos(), (std::vector<std::string>{
                           "[DeviceManager::setPerformanceAdaptation] 30 FPS Set. Device Model: sm-j200f"}));
}

TEST_F(DeviceManagerTest, TheNameMatchesTooAndAnEmptyEntryMatchesEveryDevice) {
    DeviceManager& manager = make(R"({"_quarterTextureQualityDeviceList": ["moto e"]})");
    Application::setTargetFrameRate(60);
    // The model "XT1021" contains no listed fragment, so the match has to come from the name,
    // where "moto e" is found in "Moto E (1st gen)".
    manager.setPerformanceAdaptation("XT1021", "Moto E (1st gen)");
    EXPECT_EQ(Application::targetFrameRate(), 30);

    DeviceManager& everyone = make(R"({"_halfTextureQualityDeviceList": [""]})");
    // Back to 60, since the first half left the rate at 30 and the check below would pass without
    // any match.
    Application::setTargetFrameRate(60);
    // Entries are searched for as fragments, and an empty string is found in every text.
    everyone.setPerformanceAdaptation("Pixel 8", "husky");
    EXPECT_EQ(Application::targetFrameRate(), 30);
}

TEST_F(DeviceManagerTest, AnUnlistedDeviceKeepsItsRateAndLogsNothing) {
    DeviceManager& manager = make(R"({"_halfTextureQualityDeviceList": ["sm-j2"]})");
    Application::setTargetFrameRate(60);
    // Drops whatever was logged while the scene was built, so the check below covers the call
    // alone.
    log.clear();
    manager.setPerformanceAdaptation("Pixel 8", "husky");
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_TRUE(log.texts().empty());
}

TEST_F(DeviceManagerTest, StartingItDescribesTheDeviceAndAdaptsToTheReportedNameForTheRun) {
    // The override has to be in place before the first frame, when the manager starts and reads
    // the device's name.
    platform::DeviceInfo::setNameOverride("SM-J200F");
    Application::setTargetFrameRate(60);
    make(R"({"_halfTextureQualityDeviceList": ["sm-j2"]})");
    frames(1);
    const std::vector<std::string> lines = infos();
    ASSERT_EQ(lines.size(), 2u);
    const std::string& description = lines[0];
    // The count of line feeds pins the number of lines, while the values that depend on the
    // machine running the test stay unchecked.
    EXPECT_EQ(std::count(description.begin(), description.end(), '\n'), 17);
    // rfind with position 0 tests for a prefix: it can match at the start and nowhere else.
    EXPECT_EQ(description.rfind("*******************\n*** Device Info ***\nDevice Model: ", 0), 0u);
    EXPECT_NE(description.find("\nDevice Name: SM-J200F\n"), std::string::npos);
    EXPECT_NE(description.find("\nProcessor Count: "), std::string::npos);
    EXPECT_EQ(lines[1].rfind("[DeviceManager::setPerformanceAdaptation] 30 FPS Set.", 0), 0u);

    Application::setTargetFrameRate(60);  // a scene's own setting, later in the frame
    // A further frame brings back the 30, so the rate is applied again after the start and not
    // just once.
    frames(1);
    EXPECT_EQ(Application::targetFrameRate(), 30);
}

TEST_F(DeviceManagerTest, ValidationReportsAnEmptyEntry) {
    // No manager is needed, as the validator reads the folder itself. Index 1 in the path is the
    // empty entry; "sm-j1" at index 0 is accepted.
    content.put(
        "data/DeviceListSO.json",
        R"({"type": "Morv.DeviceListSO", "fields": {"_quarterTextureQualityDeviceList": ["sm-j1", ""]}})");
    EXPECT_EQ(
        platform::validateContent(content.path()),
        (std::vector<std::string>{"data/DeviceListSO.json: /fields/_quarterTextureQualityDeviceList/1: a "
                                  "device name fragment (an empty one matches every device)"}));
}

}  // namespace
