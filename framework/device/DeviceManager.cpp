/*
 * Describes the hardware in the log and holds a listed weak device at the reduced frame rate. At
 * start, initialize passes the device's model and name to setPerformanceAdaptation, which asks
 * listedEntry for a match and on success sets the rate and _reduced. From then on lateUpdate uses
 * that flag to put the rate back whenever it differs. A content check for the authored lists is
 * offered alongside.
 */
#include "framework/device/DeviceManager.h"

#include <algorithm>
#include <cctype>

#include "platform/assets/ContentCheck.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceInfo.h"
#include "platform/reflection/Reflect.h"

namespace Morv {

namespace {

// Each byte is taken as unsigned char because std::tolower is undefined for negative values, which
// a plain char can give for the bytes of UTF-8 text.
std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Zero and negative values count as not reported.
std::string orUnknown(int value, const char* unit = "") {
    return value > 0 ? std::to_string(value) + unit : std::string("unknown");
}

// Gives the place of the first empty fragment and stops there, so a second one is reported only
// after the first is filled in. An empty third entry of the first list gives
// "/fields/_halfTextureQualityDeviceList/2".
std::optional<platform::ContentProblem> checkLists(const DeviceListSO& lists) {
    const std::pair<const char*, const std::vector<std::string>*> named[] = {
        {"_halfTextureQualityDeviceList", &lists._halfTextureQualityDeviceList},
        {"_quarterTextureQualityDeviceList", &lists._quarterTextureQualityDeviceList},
        {"_eighthTextureQualityDeviceList", &lists._eighthTextureQualityDeviceList}};
    for (const auto& [name, list] : named)
        for (size_t i = 0; i < list->size(); ++i)
            if ((*list)[i].empty())
                return platform::ContentProblem{"/fields/" + std::string(name) + "/" + std::to_string(i),
                                                "a device name fragment (an empty one matches every device)"};
    return std::nullopt;
}

}  // namespace

// The list check takes part in validation only after this has been called.
void addDeviceManagerChecks() {
    platform::ContentCheck::add<DeviceListSO>(checkLists);
}

void DeviceManager::initialize() {
    // Logged first, so the hardware description stands above the line about the reduced rate.
    debugDeviceInfo();
    const platform::DeviceInfo& device = platform::DeviceInfo::current();
    setPerformanceAdaptation(device.model, device.name);
}

void DeviceManager::debugDeviceInfo() {
    const platform::DeviceInfo& d = platform::DeviceInfo::current();
    std::string text;
    // Collects the lines in one text, so that they reach the log together and other messages
    // cannot fall between them.
    auto line = [&](const std::string& part) { text += part + "\n"; };
    line("*******************");
    line("*** Device Info ***");
    line("Device Model: " + d.model);
    line("Device Name: " + d.name);
    line("Device Unique Identifier: not read");
    line("*** Graphics Info ***");
    line("Graphics Device Name: " + d.graphicsRenderer + " (" + d.graphicsVendor + ")");
    // Without a graphics interface there is no version to show, and the line ends after "none".
    line("Graphics Device Type: " + d.graphicsInterface +
         (d.graphicsInterface == "none" ? std::string() : " " + d.graphicsVersion));
    line("Graphics Memory Size: unknown");
    line("Graphics Shader Level: " + orUnknown(d.shaderLevel));
    line("Max Texture Size Model: " + orUnknown(d.maxTextureSize));
    line("*** Processor Info ***");
    line("Processor Frequency: " + orUnknown(d.processorFrequencyMHz));
    line("Processor Count: " + orUnknown(d.cpuCount));
    line("Processor Type: " + d.processorType + " (" + orUnknown(d.cacheLineBytes) + "-byte cache lines, " +
         d.platform + ")");
    line("System Memory Size Model: " + orUnknown(d.systemMemoryMB));
    line("*******************");
    platform::Log::info(text);
}

std::optional<std::string> DeviceManager::listedEntry(const DeviceListSO& lists, std::string deviceModel,
                                                     std::string deviceName) {
    deviceModel = lowerCase(std::move(deviceModel));
    deviceName = lowerCase(std::move(deviceName));
    // The list order matters only for which fragment is returned when several match, since the
    // first hit ends the search.
    for (const std::vector<std::string>* list : {&lists._halfTextureQualityDeviceList,
                                                 &lists._quarterTextureQualityDeviceList,
                                                 &lists._eighthTextureQualityDeviceList})
        for (const std::string& entry : *list) {
            // Both sides are lower-cased, so the entry "Tab A" becomes "tab a" and is found inside
            // the model "XY TAB A7".
            std::string fragment = lowerCase(entry);
            if (deviceModel.find(fragment) != std::string::npos || deviceName.find(fragment) != std::string::npos)
                return fragment;
        }
    return std::nullopt;
}

void DeviceManager::setPerformanceAdaptation(std::string deviceModel, std::string deviceName) {
    // Without lists or a match, both the rate and _reduced stay untouched, which also keeps
    // lateUpdate idle. listedEntry gets copies of the two texts, so deviceModel is still whole for
    // the log line below.
    if (!_deviceListSO || !listedEntry(*_deviceListSO, deviceModel, deviceName)) return;
    platform::Application::setTargetFrameRate(kReducedFrameRate);
    // Nothing here clears the flag again, so the rate is held for as long as this component lives
    // and is updated.
    _reduced = true;
    platform::Log::info("[DeviceManager::setPerformanceAdaptation] 30 FPS Set. Device Model: " +
                        lowerCase(std::move(deviceModel)));
}

void DeviceManager::lateUpdate() {
    // Any difference counts, so a rate below 30 is put back as well.
    if (_reduced && platform::Application::targetFrameRate() != kReducedFrameRate)
        platform::Application::setTargetFrameRate(kReducedFrameRate);
}

// checkLists builds its problem paths from these same names, so a renamed field must be changed in
// both places.
GELATOWER_REFLECT(Morv::DeviceListSO, platform::DataAsset) {
    type.field("_halfTextureQualityDeviceList", &DeviceListSO::_halfTextureQualityDeviceList)
        .field("_quarterTextureQualityDeviceList", &DeviceListSO::_quarterTextureQualityDeviceList)
        .field("_eighthTextureQualityDeviceList", &DeviceListSO::_eighthTextureQualityDeviceList);
}

// Only the authored asset is described; _reduced is found out anew at each start.
GELATOWER_REFLECT(Morv::DeviceManager, platform::Component) {
    type.field("_deviceListSO", &DeviceManager::_deviceListSO, platform::Access::Private);
}

}  // namespace Morv
