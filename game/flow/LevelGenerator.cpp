/*
 * Swaps one level for the next: the asset is stored, the old root is given up for destruction, and
 * the new root is instantiated, checked, placed and then initialized from that same asset.
 */
#include "game/flow/LevelGenerator.h"

#include <stdexcept>

#include "game/flow/Level.h"
#include "game/flow/LevelSO.h"
#include "platform/assets/Instantiator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/reflection/Reflect.h"

Level& LevelGenerator::loadLevel(std::shared_ptr<LevelSO> levelSO) {
    _levelSO = std::move(levelSO);
    // Must come before _generatedLevel is reassigned, because destroyLevel finds its target
    // through that reference.
    destroyLevel();
    platform::SceneObject& root = platform::Instantiator::instantiate(_levelSO->levelTemplate);
    Level* level = root.getComponent<Level>();
    if (!level) {
        // Removed at once, before the throw; _generatedLevel has not been assigned yet, so it
        // never refers to a rejected root.
        platform::Object::destroyImmediate(&root);
        throw std::logic_error("[LevelGenerator::loadLevel] " + _levelSO->levelTemplate.path +
                               " has no Level component on its root");
    }
    _generatedLevel = level;
    root.transform().setPosition(glm::vec3(0.0f));
    level->initialize(*_levelSO);
    return *level;
}

void LevelGenerator::destroyLevel() {
    if (Level* level = _generatedLevel.get()) platform::Object::destroy(&level->sceneObject());
}

GELATOWER_REFLECT(LevelGenerator, platform::Component) {}
