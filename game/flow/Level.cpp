#include "game/flow/Level.h"

#include "game/flow/LevelSO.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/reflection/Reflect.h"
#include "platform/spline/RoadGenerator.h"

void SkyMaterial::reflect(platform::StructBuilder<SkyMaterial>& s) {
    s.field("top", &SkyMaterial::top).field("bottom", &SkyMaterial::bottom);
}

void Level::awake() {
    _generators.clear();
    if (platform::Transform* parent = _roadsParent.get())
        for (int i = 0; i < parent->childCount(); ++i)
            _generators.emplace_back(parent->child(i).sceneObject().getComponent<platform::RoadGenerator>());
}

void Level::initialize(const LevelSO&) {
    platform::RenderSettings::setSkyGradient(_skybox.top, _skybox.bottom);
    platform::RenderSettings::settings.fog.colour = _fogColor;
}

GELATOWER_REFLECT(Level, platform::Component) {
    type.field("_roadsParent", &Level::_roadsParent, platform::Access::Private)
        .field("_skybox", &Level::_skybox, platform::Access::Private)
        .field("_fogColor", &Level::_fogColor, platform::Access::Private);
}
