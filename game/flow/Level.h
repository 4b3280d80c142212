#pragma once
// Level: the root component of a level template (the whole track: roads, track objects, score
// platform). When created it lists its roads (the direct children of _roadsParent, in child order) and
// its active gates and collectables; initialize sets the scene's sky and fog colour. The gates and
// collectables need nothing from the level's settings.

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"

namespace platform {
class RoadGenerator;
class Transform;
}  // namespace platform
class Collectable;
class Gate;
class LevelSO;
class Machine;

// A level's sky: the colours at the top and at the bottom of the view.
struct SkyMaterial {
    glm::vec4 top{0.35f, 0.6f, 0.95f, 1.0f};
    glm::vec4 bottom{0.93f, 0.85f, 0.95f, 1.0f};

    static void reflect(platform::StructBuilder<SkyMaterial>& s);
};

class Level : public platform::Component {
  public:
    // Sets up the level's track objects with the level's settings (every machine with the item table, then
    // every evolve gate with the evolve table), then sets the scene-wide sky to _skybox and the fog colour
    // to _fogColor (fog distances stay as the scene set them). A machine kind missing from the item table,
    // or an evolve table shorter than a gate's mounts, throws there.
    void initialize(const LevelSO& levelSO);

    // One entry per child of _roadsParent, in child order; an empty handle for a child without a road.
    const std::vector<platform::Ref<platform::RoadGenerator>>& roads() const { return _generators; }
    // The machines, gates and collectables that were active when the level was created, depth-first in
    // scene order. Entries read as empty once their object is gone (a picked cone).
    const std::vector<platform::Ref<Machine>>& machines() const { return _machines; }
    const std::vector<platform::Ref<Gate>>& gates() const { return _gates; }
    const std::vector<platform::Ref<Collectable>>& collectables() const { return _collectables; }

    void awake() override;

  private:
    GELATOWER_REFLECTED(Level)
    platform::Ref<platform::Transform> _roadsParent;
    SkyMaterial _skybox;
    glm::vec4 _fogColor{0.93f, 0.85f, 0.95f, 1.0f};

    std::vector<platform::Ref<platform::RoadGenerator>> _generators;
    std::vector<platform::Ref<Machine>> _machines;
    std::vector<platform::Ref<Gate>> _gates;
    std::vector<platform::Ref<Collectable>> _collectables;
};
