/*
 * Hooks a listener into GoogleTest that registers the linked types once at program start and
 * resets process-wide state before each test. The listener is appended during static
 * initialization, so linking this source is enough and no test has to call it. GoogleTest
 * announces a test before constructing its fixture, so an engine held as a fixture member is built
 * after the reset.
 */
#include "support/FreshState.h"

#include <gtest/gtest.h>

#include "framework/device/Benchmark.h"
#include "framework/haptics/AndroidVibrationEngine.h"
#include "framework/localization/Localization.h"
#include "framework/ui/SafeArea.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/device/AndroidBridge.h"
#include "platform/device/ControllerRumble.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/NetworkReachability.h"
#include "platform/device/RecordingIOSHapticPlugin.h"
#include "platform/physics/Physics.h"
#include "platform/storage/PersistentData.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Screen.h"
#include "support/TestTypes.h"

namespace testing_support {

void resetProcessState() {
    using namespace platform;
    AssetDatabase::shared().unloadAll();
    // Passes the function itself, not a list of names, which puts back the shared database as the
    // source after a test that set another.
    Physics::setLayerNames(&AssetDatabase::sharedLayerNames);
    AudioClip::clearCache();
    AudioSource::setTimedByClock(false);
    Application::resetState();
    Screen::resetState();
    Morv::SafeArea::Sim = Morv::SimDevice::None;
    Preferences::reload();
    PersistentData::setPath("");
    Resources::setAssetsRoot("");
    NetworkReachability::setProbe(nullptr);
    Morv::AndroidVibrationEngine::reset();
    AndroidBridge::install(nullptr);
    RecordingIOSHapticPlugin::reset();
    ControllerRumble::setDevice(nullptr);
    DeviceInfo::resetState();
    Morv::Localization::reset();
    Morv::Benchmark::setClock(nullptr);
    Random::seed(5489);
    // Comes after the resets above, so that warnings or errors they log are not counted against
    // the test about to start.
    Log::resetCounts();
    Log::setConsoleLevel(LogLevel::Info);
}

namespace {

class FreshStateListener final : public ::testing::EmptyTestEventListener {
    void OnTestProgramStart(const ::testing::UnitTest&) override { registerLinkedTypes(); }
    void OnTestStart(const ::testing::TestInfo&) override { resetProcessState(); }
};

// Installed while the test program starts, before any test runs; the listener list owns it.
[[maybe_unused]] const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStateListener);
    // The value itself is unused; initializing the constant is what makes the lambda run and
    // append the listener.
    return true;
}();

}  // namespace

}  // namespace testing_support
