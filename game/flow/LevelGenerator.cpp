/*
 * Swaps the current level for a new one. The template is instantiated and checked before it
 * becomes the generated level, and a template that fails a check is removed at once.
 */
#include "game/flow/LevelGenerator.h"

#include <stdexcept>

#include "game/flow/Level.h"
#include "game/shared/LevelSO.h"
#include "platform/assets/ContentCheck.h"
#include "platform/assets/Instantiator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/json/ContentError.h"
#include "platform/reflection/Reflect.h"
#include "platform/spline/Spline.h"

Level& LevelGenerator::loadLevel(std::shared_ptr<LevelSO> levelSO) {
    _levelSO = std::move(levelSO);
    // The old level goes first, so a load that throws further down does not keep it.
    destroyLevel();
    platform::SceneObject& root = platform::Instantiator::instantiate(_levelSO->levelTemplate);
    Level* level = root.getComponent<Level>();
    if (!level) {
        platform::Object::destroyImmediate(&root);
        throw std::logic_error("[LevelGenerator::loadLevel] " + _levelSO->levelTemplate.path +
                               " has no Level component on its root");
    }
    // A path that cannot be built would leave the runner waiting at its start for ever.
    for (const platform::Spline* spline : root.getComponentsInChildren<platform::Spline>(true))
        if (std::optional<std::string> fault = platform::Spline::pointsFault(spline->points)) {
            // The path is built before the destroy, because the spline and its object belong to
            // the tree that is about to go.
            const std::string where = platform::ContentCheck::objectPath(spline->sceneObject());
            platform::Object::destroyImmediate(&root);
            throw platform::ContentError(_levelSO->levelTemplate.path, "",
                                         "paths that can be run (object " + where + ": Spline points: " +
                                             *fault + ")");
        }
    // Recorded only after both checks, so it never points at a rejected root. It is set before
    // initialize, which can throw, so that destroyLevel can still reach the new level in that
    // case.
    _generatedLevel = level;
    root.transform().setPosition(glm::vec3(0.0f));
    level->initialize(*_levelSO);
    return *level;
}

void LevelGenerator::destroyLevel() {
    if (Level* level = _generatedLevel.get()) platform::Object::destroy(&level->sceneObject());
}

GELATOWER_REFLECT(LevelGenerator, platform::Component) {}
