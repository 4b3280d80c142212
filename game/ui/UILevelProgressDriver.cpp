/*
 * Turns the runner's place on a chain of roads into one fraction for the level bar. The
 * level-loaded event clears the state and looks up the runner's road controller; update() then
 * retries measureRoads() until it succeeds, and from there divides the distance travelled by the
 * stored total. The end-of-level event sets a flag that overrides the measurement with 1 until the
 * next level loads. While the roads, the road manager or the controller are not available, the
 * previous ratio stands.
 */
#include "game/ui/UILevelProgressDriver.h"

#include <algorithm>

#include "framework/core/MorvExtensions.h"
#include "game/flow/CharacterBuilder.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/flow/RoadManager.h"
#include "game/runner/Character.h"
#include "game/runner/SplineRoadController.h"
#include "game/ui/UILevelGameProgress.h"
#include "platform/core/SceneObject.h"
#include "platform/reflection/Reflect.h"
#include "platform/spline/RoadGenerator.h"
#include "platform/spline/Spline.h"

GELATOWER_REFLECT(UILevelProgressDriver, platform::Component) {
    type.field("_progress", &UILevelProgressDriver::_progress, platform::Access::Private);
}

void UILevelProgressDriver::onEnable() {
    Morv::MorvExtensions::addListener(this, Events::LEVEL_LOADED, &UILevelProgressDriver::onLevelLoaded);
    Morv::MorvExtensions::addListener(this, Events::END_OF_LEVEL, &UILevelProgressDriver::onEndOfLevel);
}

void UILevelProgressDriver::onDisable() {
    Morv::MorvExtensions::removeListener(this, Events::LEVEL_LOADED, &UILevelProgressDriver::onLevelLoaded);
    Morv::MorvExtensions::removeListener(this, Events::END_OF_LEVEL, &UILevelProgressDriver::onEndOfLevel);
}

void UILevelProgressDriver::onLevelLoaded(platform::SceneObject*, LevelLoadedEvent&) {
    _measured = false;
    _ended = false;
    _ratio = 0.0f;
    // Cleared before the lookup, so that if the manager, builder or character is missing, update()
    // holds the ratio at 0 instead of following the former runner.
    _controller = nullptr;
    GameManager* game = GameManager::instance();
    const CharacterBuilder* builder = game ? game->characterBuilder() : nullptr;
    if (const Character* character = builder ? builder->character() : nullptr)
        _controller = character->sceneObject().getComponent<SplineRoadController>();
    if (UILevelGameProgress* bar = _progress.get()) bar->update(0.0f);
}

void UILevelProgressDriver::onEndOfLevel(platform::SceneObject*, LevelEndEvent&) {
    _ended = true;
}

// Measures all roads or none: one that has not built yet ends the attempt. The partial lengths
// left behind are not used, because _measured stays false and the next attempt starts by clearing
// them.
bool UILevelProgressDriver::measureRoads() {
    GameManager* game = GameManager::instance();
    const Level* level = game ? game->level() : nullptr;
    if (!level) return false;
    _roadLengths.clear();
    _totalLength = 0.0f;
    for (const platform::Ref<platform::RoadGenerator>& road : level->roads()) {
        float length = 0.0f;
        if (const platform::RoadGenerator* generator = road.get()) {
            if (!generator->hasBuilt()) return false;
            generator->splines(_splines);
            for (const platform::Spline* spline : _splines)
                if (spline->sceneObject().name().find(RoadManager::kRoadPathName) != std::string::npos) {
                    length = spline->length();
                    break;
                }
        }
        // A null road, or one without a matching spline, still takes a slot with length 0, so that
        // positions in the list keep matching the road manager's index.
        _roadLengths.push_back(length);
        _totalLength += length;
    }
    return true;
}

void UILevelProgressDriver::update() {
    UILevelGameProgress* bar = _progress.get();
    if (!bar) return;
    if (!_measured) _measured = measureRoads();
    float ratio = _ratio;
    if (_ended) {
        ratio = 1.0f;
    } else if (_measured && _totalLength > 0.0f) {
        const RoadManager* roads = RoadManager::instance();
        const SplineRoadController* controller = _controller.get();
        if (roads && controller) {
            // The cap keeps the loop below inside the list if the index runs past the last road.
            const int current = std::min<int>(roads->roadIndex(), static_cast<int>(_roadLengths.size()));
            float travelled = controller->currentDistance();
            for (int i = 0; i < current; ++i) travelled += _roadLengths[static_cast<size_t>(i)];
            // With roads of 40 and 60, index 1 and a distance of 30, this gives (30 + 40) / 100 =
            // 0.7.
            ratio = std::clamp(travelled / _totalLength, 0.0f, 1.0f);
        }
    }
    // The second test sends the value again when the bar holds a different target, even though the
    // ratio computed here has not changed.
    if (ratio != _ratio || bar->ratio() != ratio) bar->update(ratio);
    _ratio = ratio;
}
