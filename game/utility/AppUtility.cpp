/*
 * Stateless helpers: number text goes from AbbreviateNumber() through RoundTheNumber() to
 * NumberFormat, and the shape tests read the current screen size at each call.
 */
#include "game/utility/AppUtility.h"

#include <cmath>

#include "framework/utility/NumberFormat.h"
#include "platform/ui/Screen.h"

using Morv::Utility::NumberFormat;

std::string AppUtility::AbbreviateNumber(float number, bool showCurrency) {
    const std::string prefix = showCurrency ? "$" : "";
    for (const Abbreviation& abbreviation : abbrevations) {
        if (std::fabs(number) >= abbreviation.threshold) {
            // For 1234567 the M entry matches: 1.234567 is rounded to 1.23 and shown as "1.2M".
            const float quotient = number / abbreviation.threshold;
            // A float times 100 is exact in double precision; nearbyint rounds ties to even.
            const auto rounded =
                static_cast<float>(std::nearbyint(static_cast<double>(quotient) * 100.0) / 100.0);
            return prefix + RoundTheNumber(rounded) + std::string(abbreviation.suffix);
        }
    }
    return prefix + RoundTheNumber(number);
}

std::string AppUtility::RoundTheNumber(float value) {
    // Negative whole values pass too, since fmod gives -0, which equals 0.
    if (std::fmod(value, 1.0f) == 0.0f) return NumberFormat::defaultText(value);
    return NumberFormat::groupedOneDecimal(value);
}

SocialItemCost AppUtility::CalculateSocialItemCostByAd(int cost, float currentAd, float maxAd) {
    const float costPerAd = 1.0f / maxAd * static_cast<float>(cost);
    // The cost stays an int here, which also avoids dividing by zero below. Otherwise, cost 100
    // with 1 of 4 ads watched leaves 75 at 25 per ad.
    if (maxAd == 0.0f) return {cost, costPerAd};
    return {(maxAd - currentAd) / maxAd * static_cast<float>(cost), costPerAd};
}

float AppUtility::MOVEMENT_FACTOR() {
    return REF_WIDTH_RES / static_cast<float>(platform::Screen::width());
}

namespace {

float screenRatio() {
    // Both sides are cast first; integer division would give 0 on a portrait screen.
    return static_cast<float>(platform::Screen::width()) / static_cast<float>(platform::Screen::height());
}

}  // namespace

bool AppUtility::isIPad() {
    return screenRatio() >= 0.7f;
}

bool AppUtility::isIPhoneX() {
    return screenRatio() < 0.5f;
}

bool AppUtility::isPhone5s() {
    // Needs the exact size: 640 / 1136 is about 0.56, between the two ratio limits above.
    return platform::Screen::width() == 640 && platform::Screen::height() == 1136;
}

std::shared_ptr<const Morv::GUISkin> AppUtility::GUISkin() {
    return Morv::GUISkin::load("Skins/GRSkin");
}
