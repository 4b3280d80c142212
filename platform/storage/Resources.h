#pragma once
// Resources of the application package, by path below "<assets root>/resources/".
//
// The game names a resource by a relative path without extension ("Localization/en"); the first of the
// path as given, then with ".txt", ".csv" or ".json" that names a regular file is used. A path that is
// absolute, climbs with a ".." component or holds a NUL byte is refused with a warning, so that outside
// input cannot make us read from another folder. A resource that does not exist is not an error: the
// result is empty and nothing is logged.
//
// The assets root defaults to the environment variable GELATOWER_ASSETS when set, else "assets"; the
// command line's --assets overrides it. Main thread only.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

struct TextAsset {
    std::string name;  // the file name without extension: "pt-BR" for "Localization/pt-BR" (pt-BR.csv)
    std::string text;
};

class Resources {
  public:
    static const std::string& assetsRoot();
    // Uses `root` from now on. An empty string goes back to the default, read from the environment again.
    static void setAssetsRoot(std::string root);
    // "<assets root>/resources"
    static std::string folder();

    // The first of `path` followed by each of `extensions`, in order, that names a regular file below the
    // resources folder ("" tries the path as given), or nullopt; a refused path logs a warning.
    static std::optional<std::string> find(std::string_view path,
                                           std::span<const std::string_view> extensions);

    static std::optional<std::string> loadText(std::string_view path);
    static std::optional<TextAsset> loadTextAsset(std::string_view path);
};

}  // namespace platform
