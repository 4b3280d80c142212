#pragma once
// RenderQuality: how much a RenderDevice spends on each frame.
//
//   High  the directional light casts a shadow map onto every lit surface that receives shadows; the
//         window asks for 4x multisampling.
//   Low   for slow devices: no shadow map (objects with a BlobShadow get a soft dark disc under them
//         instead) and no multisampling.
//
// The program chooses one at start-up, before the window opens (multisampling is fixed with the GL
// context); the device may be switched later, which changes only the shadows.

#include <optional>
#include <string_view>

namespace platform {

enum class RenderQuality { Low, High };

inline constexpr int kHighQualitySamples = 4;  // multisample count asked for at High

// "low" or "high".
std::string_view renderQualityName(RenderQuality quality);
// The quality a name gives, nullopt for any other text.
std::optional<RenderQuality> parseRenderQuality(std::string_view name);

}  // namespace platform
