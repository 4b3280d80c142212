/*
 * Turns a quality into its name and back; matching is exact, so "High" with a capital gives
 * nullopt.
 */
#include "platform/render/RenderQuality.h"

namespace platform {

std::string_view renderQualityName(RenderQuality quality) {
    return quality == RenderQuality::High ? "high" : "low";
}

std::optional<RenderQuality> parseRenderQuality(std::string_view name) {
    if (name == "high") return RenderQuality::High;
    if (name == "low") return RenderQuality::Low;
    return std::nullopt;
}

}  // namespace platform
