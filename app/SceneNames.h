#pragma once
// The scenes the executable starts with, by name (assets/scenes/<name>.json). The boot scene holds the
// keep-alive services (the save database); the first scene is loaded beside it and made active.

namespace app {

inline constexpr const char* kBootScene = "Boot";
inline constexpr const char* kFirstScene = "Game";

}  // namespace app
