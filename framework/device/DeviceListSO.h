#pragma once
// DeviceListSO: the authored lists of weak devices, each a list of device name fragments matched without
// regard to case against the device's model and name. All three lists have the same effect: a listed
// device runs at 30 frames per second (DeviceManager).

#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"

namespace Morv {

class DeviceListSO : public platform::DataAsset {
  public:
    std::vector<std::string> _halfTextureQualityDeviceList;
    std::vector<std::string> _quarterTextureQualityDeviceList;
    std::vector<std::string> _eighthTextureQualityDeviceList;
};

}  // namespace Morv
