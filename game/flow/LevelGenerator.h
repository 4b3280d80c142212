#pragma once
// LevelGenerator: replaces the level's scene objects. loadLevel destroys the previous level (removed at
// the end of the frame, so for the rest of that frame both exist), instantiates the new level's template
// at the world origin (its authored rotation kept) and lets it set itself up. A scene singleton of the
// game scene.

#include <memory>

#include "framework/core/BaseSingleton.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"

class Level;
class LevelSO;

class LevelGenerator : public Morv::BaseSingleton<LevelGenerator> {
  public:
    // Nothing to set up.
    void initialize() {}
    // The new level. A template whose root has no Level component throws std::logic_error
    // "[LevelGenerator::loadLevel] <template> has no Level component on its root" (nothing is left
    // behind); a template that fails to load throws its ContentError, and so does one with a spline whose
    // points cannot be built (Spline::pointsFault), naming the template and the spline's object.
    Level& loadLevel(std::shared_ptr<LevelSO> levelSO);
    // Destroys the current level's root object, if it is still alive.
    void destroyLevel();

    const std::shared_ptr<LevelSO>& levelSO() const { return _levelSO; }
    Level* generatedLevel() const { return _generatedLevel.get(); }

  private:
    GELATOWER_REFLECTED(LevelGenerator)
    std::shared_ptr<LevelSO> _levelSO;
    platform::Ref<Level> _generatedLevel;
};
