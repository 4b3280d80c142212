/*
 * Checks the facts gathered about the machine, on the desktop and through a recorded Android
 * runtime. current() hands out one shared record, whereas gather() collects a fresh one, which is
 * why the Android test uses the latter after installing its bridge.
 */
#include "platform/device/DeviceInfo.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/device/AndroidBridge.h"
#include "platform/device/RecordingAndroidBridge.h"

namespace {

using platform::DeviceInfo;

// Values differ between machines, so most are only checked for being present or positive. The
// graphics fields are exact because without a context they have fixed answers.
TEST(DeviceInfo, TheMachineTellsItsProcessorsMemoryAndNameAndWithoutAContextNoGraphics) {
    const DeviceInfo& info = DeviceInfo::current();
    EXPECT_FALSE(info.platform.empty());
    EXPECT_GE(info.cpuCount, 1);
    EXPECT_GT(info.cacheLineBytes, 0);
    EXPECT_GT(info.systemMemoryMB, 0);
    EXPECT_FALSE(info.model.empty());
    EXPECT_FALSE(info.name.empty());
    EXPECT_EQ(info.graphicsRenderer, "none");
    EXPECT_EQ(info.graphicsInterface, "none");
    EXPECT_EQ(info.maxTextureSize, 0);
    EXPECT_EQ(&DeviceInfo::current(), &info);  // gathered once
}

TEST(DeviceInfo, TheNameOverrideStandsInForTheDevicesName) {
    // Copied rather than referenced, because the shared record's name changes under the override.
    const std::string own = DeviceInfo::current().name;
    DeviceInfo::setNameOverride("SM-J200F");
    // The override takes effect even though the record was already gathered.
    EXPECT_EQ(DeviceInfo::current().name, "SM-J200F");
    DeviceInfo::setNameOverride("");
    EXPECT_EQ(DeviceInfo::current().name, own);
}

TEST(DeviceInfo, OnAndroidModelAndNameComeFromBuild) {
    auto bridge = std::make_shared<platform::RecordingAndroidBridge>(29);
    bridge->addClass("android.os.Build");
    bridge->setStaticField("android.os.Build", "MODEL", platform::JavaValue("SM-J200F"));
    bridge->setStaticField("android.os.Build", "DEVICE", platform::JavaValue("j2lte"));
    platform::AndroidBridge::install(bridge);
    const DeviceInfo info = DeviceInfo::gather();
    EXPECT_EQ(info.model, "SM-J200F");
    EXPECT_EQ(info.name, "j2lte");
    EXPECT_EQ(bridge->liveObjects(), 0);  // the class handle was given back

    // Gathering again must fall back instead of failing when the lookup of the class finds
    // nothing.
    bridge->removeClass("android.os.Build");  // a runtime without it: the desktop's answers
    EXPECT_NE(DeviceInfo::gather().model, "SM-J200F");
}

}  // namespace
