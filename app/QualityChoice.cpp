/*
 * Picks the render quality from --quality first, then from the device's model and name looked up
 * in the slow-device lists, with High wherever neither decides.
 */
#include "app/QualityChoice.h"

#include "framework/device/DeviceManager.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/device/DeviceInfo.h"

namespace app {

platform::RenderQuality chooseQuality(const Options& options) {
    if (options.quality) return *options.quality;
    std::shared_ptr<Morv::DeviceListSO> lists;
    try {
        lists = platform::AssetDatabase::shared().load<Morv::DeviceListSO>(kDeviceListAsset);
    } catch (const std::exception&) {
        return platform::RenderQuality::High;
    }
    const platform::DeviceInfo device = platform::DeviceInfo::identity();
    // The null test must come first, as the lists are dereferenced for the lookup; null gives High
    // too.
    return lists && Morv::DeviceManager::listedEntry(*lists, device.model, device.name)
               ? platform::RenderQuality::Low
               : platform::RenderQuality::High;
}

}  // namespace app
