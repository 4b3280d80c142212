#pragma once
// Penner easing curves. Every curve maps progress 0 to 0 and 1 to 1; elastic and back overshoot in between.
// The formulas are the standard ones (back uses the overshoot 1.70158; elastic a period of 1/3, or 0.45 for
// in-out). The default ease of every animation is Ease::Linear. Content writes an ease by its name
// ("OutBack").

#include <span>
#include <string_view>

#include "platform/reflection/EnumNames.h"

namespace platform {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;
inline constexpr Ease kDefaultEase = Ease::Linear;

// Eased value at progress t in [0, 1] (t is clamped).
float evaluate(Ease ease, float t);
std::string_view toString(Ease ease);
// The names content uses, those of toString.
std::span<const EnumName<Ease>> gelatowerEnumNames(Ease);

}  // namespace platform
