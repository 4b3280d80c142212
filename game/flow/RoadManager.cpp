#include "game/flow/RoadManager.h"

#include <string>

#include "game/flow/ActiveBelow.h"
#include "platform/assets/ContentCheck.h"
#include "platform/core/SceneObject.h"
#include "platform/reflection/Reflect.h"
#include "platform/spline/RoadGenerator.h"
#include "platform/spline/Spline.h"

void RoadManager::loadRoads(const std::vector<platform::Ref<platform::RoadGenerator>>& roads) {
    _roads.assign(roads.begin(), roads.end());
    _roadIndex = 0;
    _roadCount = static_cast<int>(_roads.size());
}

platform::RoadGenerator* RoadManager::bringCurrentRoad() const {
    if (_roadIndex >= _roadCount) return nullptr;
    return _roads[_roadIndex].get();
}

platform::RoadGenerator* RoadManager::bringNextRoad() {
    // Without roads there is nothing to advance to (and no count to wrap by).
    if (_roadCount == 0) return nullptr;
    _roadIndex = (_roadIndex + 1) % _roadCount;
    return _roads[_roadIndex].get();
}

GELATOWER_REFLECT(RoadManager, platform::Component) {}

namespace {

// A road must carry a spline the controller can run: an enabled spline, on an object active below the
// road, whose name contains "Path".
std::optional<platform::ContentProblem> checkRoadPath(const platform::RoadGenerator& road) {
    const platform::SceneObject& roadObject = road.sceneObject();
    for (const platform::Spline* spline : roadObject.getComponentsInChildren<platform::Spline>(true))
        if (spline->enabled() && activeBelow(spline->sceneObject(), roadObject) &&
            spline->sceneObject().name().find(RoadManager::kRoadPathName) != std::string::npos)
            return std::nullopt;
    return platform::ContentProblem{{},
                                    std::string("a spline on an active object whose name contains \"") +
                                        RoadManager::kRoadPathName + "\" below the road"};
}

}  // namespace

void addRoadManagerChecks() {
    platform::ContentCheck::add<platform::RoadGenerator>(checkRoadPath);
}
