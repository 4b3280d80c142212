#pragma once
// What the executable calls itself: the product name in the window title, the program name that
// prefixes its one-line errors, and the version that --version prints.

namespace app {

inline constexpr const char* kProductName = "Gelatower";
inline constexpr const char* kProgramName = "gelatower";
inline constexpr const char* kVersion = "0.1.0";

}  // namespace app
