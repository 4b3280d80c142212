#pragma once
// Roads made in code for the runner's tests: a road generator with a straight "Path" spline in world
// space, and the road manager holding a level's roads.

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "game/flow/RoadManager.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/spline/RoadGenerator.h"
#include "platform/spline/Spline.h"

namespace runner_test {

// A road from `from` to `to` (a straight line of that length). Built now unless `built` is false: the
// generator then builds it on its first update, as a freshly loaded level does.
inline platform::RoadGenerator& straightRoad(const std::string& name, glm::vec3 from, glm::vec3 to,
                                             bool built = true) {
    platform::SceneObject& root = platform::SceneObject::create(name);
    auto& generator = root.addComponent<platform::RoadGenerator>();
    auto& spline =
        platform::SceneObject::create("RoadPath", &root.transform()).addComponent<platform::Spline>();
    spline.space = platform::Spline::Space::World;
    spline.points = {from, to};
    if (built) spline.build();
    return generator;
}

inline RoadManager& roadManager(const std::vector<platform::RoadGenerator*>& roads) {
    auto& manager = platform::SceneObject::create("RoadManager").addComponent<RoadManager>();
    std::vector<platform::Ref<platform::RoadGenerator>> refs(roads.begin(), roads.end());
    manager.loadRoads(refs);
    return manager;
}

}  // namespace runner_test
