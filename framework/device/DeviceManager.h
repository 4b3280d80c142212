#pragma once
// DeviceManager: looks at the device once, when it starts: logs a description of the hardware
// (debugDeviceInfo) and lowers the target frame rate to 30 frames per second on a device its lists name
// (setPerformanceAdaptation). The lists are a data asset (DeviceListSO); an entry matches when the
// lower-cased model or name contains it, so an empty entry matches every device (--validate reports one).
// It looks when it starts; on a listed device it then keeps the rate at 30, lowering it again at the end of
// any frame in which a scene's own setting (the 60 frames per second of the application initializer or
// manager) raised it.

#include <memory>
#include <optional>
#include <string>

#include "framework/device/DeviceListSO.h"
#include "platform/core/Component.h"
#include "platform/reflection/Reflected.h"

namespace Morv {

class DeviceManager : public platform::Component {
    GELATOWER_REFLECTED(DeviceManager)

  public:
    // The frame rate of listed devices.
    static constexpr int kReducedFrameRate = 30;

    // debugDeviceInfo(), then setPerformanceAdaptation with the platform's device model and name.
    void initialize();
    // One information message of 17 lines describing the device.
    void debugDeviceInfo();
    // 30 frames per second and one line at the first list entry the lower-cased model or name contains;
    // nothing otherwise.
    void setPerformanceAdaptation(std::string deviceModel, std::string deviceName);

    // The first entry of `lists` (in the order setPerformanceAdaptation reads them) that the lower-cased
    // model or name contains, lower-cased; nullopt when none does. The start-up's render quality asks the
    // same question before any scene runs: a listed device is a slow one.
    static std::optional<std::string> listedEntry(const DeviceListSO& lists, std::string deviceModel,
                                                  std::string deviceName);

    const std::shared_ptr<DeviceListSO>& deviceList() const { return _deviceListSO; }
    // True once setPerformanceAdaptation found the device in a list.
    bool reduced() const { return _reduced; }

  protected:
    void start() override { initialize(); }
    void lateUpdate() override;

  private:
    std::shared_ptr<DeviceListSO> _deviceListSO;
    bool _reduced = false;
};

}  // namespace Morv
