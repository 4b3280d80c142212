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

#include <string>
#include <vector>

namespace platform {

std::vector<std::string> validateContent(const std::string& assetsDir,
                                         const std::vector<std::string>& requiredFiles = {});

}  // namespace platform
