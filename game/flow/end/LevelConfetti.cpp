/*
 * Fires the particle systems of _bursts as one row across the view when a level is completed. The
 * listener exists between onEnable and onDisable, and its handler goes straight to celebrate,
 * which can also be called directly. The row is worked out from the drawing camera's pose at that
 * moment, and nothing here moves it afterwards.
 */
#include "game/flow/end/LevelConfetti.h"

#include <glm/gtc/quaternion.hpp>

#include "framework/core/MorvExtensions.h"
#include "game/utility/ScreenProjection.h"
#include "platform/core/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/reflection/Reflect.h"

GELATOWER_REFLECT(LevelConfetti, platform::Component) {
    type.field("_bursts", &LevelConfetti::_bursts, platform::Access::Private)
        .field("_distance", &LevelConfetti::_distance, platform::Access::Private)
        .field("_height", &LevelConfetti::_height, platform::Access::Private)
        .field("_spread", &LevelConfetti::_spread, platform::Access::Private);
}

void LevelConfetti::onEnable() {
    Morv::MorvExtensions::addListener(this, Events::LEVEL_COMPLETED, &LevelConfetti::onLevelCompleted);
}

void LevelConfetti::onDisable() {
    Morv::MorvExtensions::removeListener(this, Events::LEVEL_COMPLETED, &LevelConfetti::onLevelCompleted);
}

void LevelConfetti::onLevelCompleted(platform::SceneObject*, LevelEndEvent&) {
    celebrate();
}

void LevelConfetti::celebrate() {
    const platform::Camera* camera = ScreenProjection::drawingCamera();
    if (!camera || _bursts.empty()) return;
    const platform::Transform& view = camera->transform();
    const glm::vec3 centre = view.position() + view.forward() * _distance + view.up() * _height;
    // The row's middle index, so the offsets are symmetric: three bursts give 1 and offsets of
    // -2.5, 0 and 2.5 at a spread of 2.5; two give 0.5 and offsets of -1.25 and 1.25. The empty
    // check above keeps size() - 1 from wrapping around.
    const float middle = 0.5f * static_cast<float>(_bursts.size() - 1);
    for (size_t i = 0; i < _bursts.size(); ++i) {
        platform::ParticleSystem* burst = _bursts[i].get();
        // An empty entry keeps its slot, so it leaves a gap and the others stay put.
        if (!burst) continue;
        const glm::vec3 at = centre + view.right() * (_spread * (static_cast<float>(i) - middle));
        burst->transform().setPositionAndRotation(at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        burst->play();
    }
}
