#pragma once
// Display forms of numbers for the game's screens, the split of an item's cost over rewarded ads, and the
// shape of the screen. Text uses the platform culture of Morv::Utility::NumberFormat ("." decimal mark, ","
// group separator).

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "framework/device/GUISkin.h"
#include "game/utility/DynamicNumber.h"

// What is left of an item's cost after watching ads, and the share of the cost each ad pays.
struct SocialItemCost {
    DynamicNumber remainingCost;
    DynamicNumber costPerAd;
};

class AppUtility {
  public:
    // The reference screen width in pixels that drag distances are measured against.
    static constexpr float REF_WIDTH_RES = 1080.0f;
    // REF_WIDTH_RES divided by the current screen width in pixels: 1 at 1080 wide, 2 at 540. Scales a drag
    // in pixels so that the same swipe across the screen steers equally on every screen.
    static float MOVEMENT_FACTOR();

    // The screen's shape, from its size in pixels: a tablet's (width / height at least 0.7), a tall
    // phone's (below 0.5), and the 640 x 1136 of a 4-inch phone.
    static bool isIPad();
    static bool isIPhoneX();
    static bool isPhone5s();
    // The skin of the debug widgets, loaded from the resource "Skins/GRSkin" at each call.
    static std::shared_ptr<const Morv::GUISkin> GUISkin();

    struct Abbreviation {
        float threshold;
        std::string_view suffix;
    };
    // Tried in this order; the first threshold not above |number| is used.
    static constexpr std::array<Abbreviation, 3> abbrevations{
        {{1000000000.0f, "B"}, {1000000.0f, "M"}, {1000.0f, "K"}}};

    // Short form of a number: "999", "1.5K", "1.2M", "$2B", "-2.5K", "12.3". The quotient by the threshold
    // is rounded to two decimals (ties to even) before RoundTheNumber shows it with at most one.
    static std::string AbbreviateNumber(float number, bool showCurrency);

    // A whole value in its default text form ("1500"), any other with one decimal and group separators
    // ("1,234.5").
    static std::string RoundTheNumber(float value);

    // remainingCost: the float (maxAd - currentAd) / maxAd * cost, or the int cost itself when maxAd is 0.
    // costPerAd: the float 1 / maxAd * cost (infinite when maxAd is 0 and cost is not).
    static SocialItemCost CalculateSocialItemCostByAd(int cost, float currentAd, float maxAd);
};
