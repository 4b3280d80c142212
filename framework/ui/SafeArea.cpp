/*
 * Turns a safe area in pixels into the anchors of a RectTransform. At creation awake finds that
 * rectangle and runs the first Refresh, which asks GetSafeArea for the area, compares it with the
 * stored state and hands a changed one to ApplySafeArea. Simulated areas come from tables of
 * fractions, which simulatedArea scales to the current screen.
 */
#include "framework/ui/SafeArea.h"

#include "platform/core/DeviceTarget.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/reflection/Reflect.h"

namespace Morv {

bool SafeArea::simulationAvailable() {
#if GELATOWER_ANDROID || GELATOWER_IOS || defined(__EMSCRIPTEN__)
    return false;
#else
    return true;
#endif
}

const SafeArea::Table* SafeArea::table(SimDevice device) {
    switch (device) {
        case SimDevice::iPhoneX:
            return &NSA_iPhoneX;
        case SimDevice::iPhoneXsMax:
            return &NSA_iPhoneXsMax;
        case SimDevice::Pixel3XL_LSL:
            return &NSA_Pixel3XL_LSL;
        case SimDevice::Pixel3XL_LSR:
            return &NSA_Pixel3XL_LSR;
        case SimDevice::None:
            break;
    }
    return nullptr;
}

std::optional<PhoneResolution> SafeArea::resolution(SimDevice device) {
    switch (device) {
        case SimDevice::iPhoneX:
            return PhoneResolution("iPhone X", 1125, 2436);
        case SimDevice::iPhoneXsMax:
            return PhoneResolution("iPhone XS Max", 1242, 2688);
        case SimDevice::Pixel3XL_LSL:
        // Both Pixel entries share one screen, because their tables differ only in the landscape
        // x: 0 against 0.05777027.
        case SimDevice::Pixel3XL_LSR:
            return PhoneResolution("Pixel 3 XL", 1440, 2960);
        case SimDevice::None:
            break;
    }
    return std::nullopt;
}

// A square screen takes the landscape entry. NSA_iPhoneX on 1125 x 2436 gives y = 0.04187192 *
// 2436, about 102, and height = 0.9039409 * 2436, about 2202.
platform::UIRect SafeArea::simulatedArea(const Table& table, int width, int height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const platform::UIRect& n = table[height > width ? 0 : 1];
    return {n.x * w, n.y * h, n.width * w, n.height * h};
}

// Sim wins over the host's simulated table, and that one over the reported area. Where simulation
// is unavailable both are passed over, even when set.
platform::UIRect SafeArea::GetSafeArea() {
    if (const Table* device = table(Sim); device && simulationAvailable())
        return simulatedArea(*device, platform::Screen::width(), platform::Screen::height());
    if (const std::optional<Table>& simulated = platform::Screen::simulatedSafeArea();
        simulated && simulationAvailable())
        return simulatedArea(*simulated, platform::Screen::width(), platform::Screen::height());
    return platform::Screen::safeArea();
}

void SafeArea::awake() {
    platform::RectTransform* own = getComponent<platform::RectTransform>();
    if (!own) {
        platform::Log::error("Cannot apply safe area - no RectTransform found on " + sceneObject().name());
        // Destroys the whole scene object, not just this component, and returns with Panel still
        // unset.
        platform::Object::destroy(&sceneObject());
        return;
    }
    Panel = own;
    Refresh();
}

void SafeArea::Refresh() {
    const platform::UIRect area = GetSafeArea();
    const glm::ivec2 size{platform::Screen::width(), platform::Screen::height()};
    const platform::ScreenOrientation orientation = platform::Screen::orientation();
    if (area == LastSafeArea && size == LastScreenSize && LastOrientation == orientation) return;
    // Size and orientation are stored here and the area in ApplySafeArea; all three must be kept
    // up to date, or the test above would apply the area again on every call.
    LastScreenSize = size;
    LastOrientation = orientation;
    ApplySafeArea(area);
}

void SafeArea::ApplySafeArea(platform::UIRect r) {
    // Stored before the overrides below change r, since Refresh compares it with the unmodified
    // area.
    LastSafeArea = r;
    const float width = static_cast<float>(platform::Screen::width());
    const float height = static_cast<float>(platform::Screen::height());
    if (!ConformX) {
        r.x = 0.0f;
        r.width = width;
    }
    if (!ConformY) {
        r.y = 0.0f;
        r.height = height;
    }
    // Anchors are fractions of the screen: y = 102 and height = 2202 on a height of 2436 give
    // about 0.042 and 0.946.
    if (platform::RectTransform* panel = Panel.get())
        panel->setAnchors({r.x / width, r.y / height}, {(r.x + r.width) / width, (r.y + r.height) / height});
    // Logs r after the overrides, so with ConformX false w is the full width.
    if (Logging)
        platform::Log::info(
            "New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}",
            sceneObject().name(), r.x, r.y, r.width, r.height, static_cast<int>(width),
            static_cast<int>(height));
}

}  // namespace Morv

GELATOWER_REFLECT(Morv::SafeArea, platform::Component) {
    type.field("ConformX", &Morv::SafeArea::ConformX)
        .field("ConformY", &Morv::SafeArea::ConformY)
        .field("Logging", &Morv::SafeArea::Logging);
}
