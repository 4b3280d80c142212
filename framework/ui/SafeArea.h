#pragma once
// SafeArea: keeps a panel clear of a phone's notch and rounded corners by setting its anchors to the
// screen's safe area. Put it on a full-screen panel (anchors 0..1, no offsets); the panel's children are
// laid out inside the safe part of the screen.
//
// Every frame it compares the safe area, the screen size and the orientation with the ones it applied
// last and applies again when any changed (a resized window, a rotated phone). The safe area is the one
// the platform reports: the whole window on a desktop, the area clear of cut-outs and system bars on a
// phone. On a desktop a simulated phone replaces it by that phone's normalised table, the portrait entry
// when the screen is taller than wide, else the landscape one: the table the host's run settings hand to
// platform::Screen::setSimulatedSafeArea (the --sim-device option gives table(device)).
// ConformX / ConformY false keep the panel's full width / height.

#include <array>
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

#include "framework/device/PhoneResolution.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/EnumNames.h"
#include "platform/reflection/Reflected.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UIRect.h"

namespace Morv {

enum class SimDevice : int32_t { None = 0, iPhoneX = 1, iPhoneXsMax = 2, Pixel3XL_LSL = 3, Pixel3XL_LSR = 4 };
GELATOWER_ENUM_NAMES(SimDevice, {SimDevice::None, "None"}, {SimDevice::iPhoneX, "iPhoneX"},
                     {SimDevice::iPhoneXsMax, "iPhoneXsMax"}, {SimDevice::Pixel3XL_LSL, "Pixel3XL_LSL"},
                     {SimDevice::Pixel3XL_LSR, "Pixel3XL_LSR"})

class SafeArea : public platform::Component {
    GELATOWER_REFLECTED(SafeArea)

  public:
    // A device simulated for every safe-area panel, set in code (a test, a tool); default None. Where it is
    // None the host's simulated phone (platform::Screen::simulatedSafeArea) applies, if any.
    static inline SimDevice Sim = SimDevice::None;
    // True where a simulated device replaces the reported safe area: desktop builds, not phones or the web.
    static bool simulationAvailable();

    // Normalised safe areas (x, y, width, height as fractions of the screen, y from the bottom): element 0
    // portrait, element 1 landscape.
    using Table = platform::Screen::SafeAreaFractions;
    static constexpr Table NSA_iPhoneX{
        {{0.0f, 0.04187192f, 1.0f, 0.9039409f}, {0.054187194f, 0.056f, 0.89162564f, 0.944f}}};
    static constexpr Table NSA_iPhoneXsMax{
        {{0.0f, 0.03794643f, 1.0f, 0.9129464f}, {0.04910714f, 0.050724637f, 0.90178573f, 0.9492754f}}};
    static constexpr Table NSA_Pixel3XL_LSL{
        {{0.0f, 0.0f, 1.0f, 0.94222975f}, {0.0f, 0.0f, 0.94222975f, 1.0f}}};
    static constexpr Table NSA_Pixel3XL_LSR{
        {{0.0f, 0.0f, 1.0f, 0.94222975f}, {0.05777027f, 0.0f, 0.94222975f, 1.0f}}};
    // The table of `device`; nullptr for None.
    static const Table* table(SimDevice device);
    // The simulated device's screen, upright (the resolution its table was measured on); nullopt for None.
    static std::optional<PhoneResolution> resolution(SimDevice device);
    // The safe area of `table` in pixels on a screen of `width` x `height` pixels.
    static platform::UIRect simulatedArea(const Table& table, int width, int height);

    // The panel whose anchors are set: this object's rectangle.
    platform::Ref<platform::RectTransform> Panel;
    // What was applied last, in pixels; all zero before the first application.
    platform::UIRect LastSafeArea;
    glm::ivec2 LastScreenSize{0, 0};
    // Empty before the first application, so that the first check always applies.
    std::optional<platform::ScreenOrientation> LastOrientation;
    bool ConformX = true;
    bool ConformY = true;
    // Log each applied safe area. Default false.
    bool Logging = false;

    // The safe area now: the reported one, or the simulated device's on a desktop.
    static platform::UIRect GetSafeArea();
    // Applies the safe area when it, the screen size or the orientation changed since the last time.
    void Refresh();
    void ApplySafeArea(platform::UIRect r);

  protected:
    // Takes the panel (or, without a rectangle, logs an error and destroys the object), then refreshes.
    void awake() override;
    void update() override { Refresh(); }
};

}  // namespace Morv
