#pragma once
// The scenes the executable starts with, by name (assets/scenes/<name>.json). The boot scene holds the
// keep-alive services (the save database, the scene manager); its FirstSceneLoader then loads the first
// scene through the scene manager, behind a transition with a loading bar, in place of the boot scene.

namespace app {

inline constexpr const char* kBootScene = "Boot";
inline constexpr const char* kFirstScene = "Game";

}  // namespace app
