/*
 * Gathers a level's roads and active track objects when the level awakes, then hands the level's
 * settings to them. awake fills the lists and initialize walks them, so awake has to run first,
 * and an object activated in between gets no settings.
 */
#include "game/flow/Level.h"

#include "game/flow/ActiveBelow.h"
#include "game/shared/LevelSO.h"
#include "game/track/Collectable.h"
#include "game/track/EvolveGate.h"
#include "game/track/Gate.h"
#include "game/track/Machine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/reflection/Reflect.h"
#include "platform/spline/RoadGenerator.h"

void SkyMaterial::reflect(platform::StructBuilder<SkyMaterial>& s) {
    s.field("top", &SkyMaterial::top).field("bottom", &SkyMaterial::bottom);
}

namespace {

// The enabled T below `root` (itself included) whose objects are active up to the root, depth-first in
// scene order. The root's awake runs before its children count as active in the hierarchy.
template <typename T>
void collectActive(const platform::SceneObject& root, std::vector<platform::Ref<T>>& out) {
    out.clear();
    for (T* found : root.getComponentsInChildren<T>(true)) {
        bool active = found->enabled();
        // The walk climbs from the component's object and stops below the root, whose own flag is
        // never read. An active machine under an inactive group is dropped: its own flag passes,
        // the group's ends the loop with active false.
        for (const platform::SceneObject* o = &found->sceneObject(); active && o != &root;
             o = o->parentObject())
            active = o->activeSelf();
        if (active) out.emplace_back(found);
    }
}

}  // namespace

void Level::awake() {
    _generators.clear();
    // Roads are taken whether active or not, unlike the track objects below. Without a parent the
    // list stays empty.
    if (platform::Transform* parent = _roadsParent.get())
        for (int i = 0; i < parent->childCount(); ++i)
            _generators.emplace_back(parent->child(i).sceneObject().getComponent<platform::RoadGenerator>());
    collectActive(sceneObject(), _machines);
    collectActive(sceneObject(), _gates);
    collectActive(sceneObject(), _collectables);
}

void Level::initialize(const LevelSO& levelSO) {
    for (const auto& machine : _machines)
        if (Machine* m = machine.get()) m->initialize(levelSO.levelDataSO);
    // The cast gives null both for a gate that is gone and for a gate of another kind, so one test
    // skips both.
    for (const auto& gate : _gates)
        if (auto* evolveGate = dynamic_cast<EvolveGate*>(gate.get()))
            evolveGate->initialize(levelSO.evolveGateSO);
    platform::RenderSettings::setSkyGradient(_skybox.top, _skybox.bottom);
    platform::RenderSettings::settings().fog.colour = _fogColor;
}

GELATOWER_REFLECT(Level, platform::Component) {
    type.field("_roadsParent", &Level::_roadsParent, platform::Access::Private)
        .field("_skybox", &Level::_skybox, platform::Access::Private)
        .field("_fogColor", &Level::_fogColor, platform::Access::Private);
}
