#pragma once
// validateContent: loads every data asset ("data/**.json"), template ("templates/**.json") and scene
// ("scenes/*.json") of an assets folder into a database of its own, builds every template and scene
// without activating it (every reference resolved, every layer name one that "settings/physics.json"
// defines, no component hook run), runs the registered content checks over the data assets and the built
// objects (ContentCheck.h) and destroys them again; then checks the physics settings
// ("settings/physics.json", when there is one) and every animator controller ("animators/**.json").
// Returns one line per problem, "file: JSON pointer: expected ...", naming the file
// by its asset path, in that order; empty when there is none.
// Before all that, each of `requiredFiles` (asset paths, such as the scenes a program starts with) that is
// not a regular file of the folder gives "<path>: (document): an existing, readable file".
// Nothing outside is changed: no file is written, and the scene graph is as before (a scratch engine is
// made when none exists).

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// What validateContent looked at: the files it read of each kind.
struct ContentChecked {
    size_t scenes = 0;
    size_t templates = 0;
    size_t dataAssets = 0;
    size_t animatorControllers = 0;
    bool physicsSettings = false;
};

// `checked`, when given, is filled with what was looked at.
std::vector<std::string> validateContent(const std::string& assetsDir,
                                         const std::vector<std::string>& requiredFiles = {},
                                         ContentChecked* checked = nullptr);

// The closing line of a check: "5 scenes, 12 templates, 40 data assets, 1 animator controller and the
// physics settings: no problems" ("1 problem", "3 problems" when there are some).
std::string describeCheck(const ContentChecked& checked, size_t problems);

}  // namespace platform
