#pragma once
// The render quality of a run: --quality when given; otherwise Low on a device the slow-device lists
// (DeviceListSO, the same lists that lower the frame rate to 30) name by model or name, High elsewhere.
// Chosen before the window opens, since multisampling is fixed with the GL context. Lists that cannot be
// loaded name no device (the boot scene reports them).

#include "app/CommandLine.h"
#include "platform/render/RenderQuality.h"

namespace app {

// The asset path of the slow-device lists, as the boot scene's DeviceManager names them.
inline constexpr const char* kDeviceListAsset = "data/device/DeviceListSO.json";

platform::RenderQuality chooseQuality(const Options& options);

}  // namespace app
