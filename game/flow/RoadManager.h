#pragma once
// RoadManager: the roads of the current level, in order, handed to the road controller one after the
// other. A scene singleton of the game scene; the game manager gives it each level's roads.
//
// A road is a RoadGenerator; the controller runs the first of its splines whose object's name contains
// "Path" (kRoadPathName). The content validator reports a road without one.

#include <vector>

#include "framework/core/BaseSingleton.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"

namespace platform {
class RoadGenerator;
}

class RoadManager : public Morv::BaseSingleton<RoadManager> {
  public:
    // What a road's spline object is named with.
    static constexpr const char* kRoadPathName = "Path";

    // Nothing to set up.
    void initialize() {}
    // Takes over a level's roads (empty entries included) and starts again at the first one.
    void loadRoads(const std::vector<platform::Ref<platform::RoadGenerator>>& roads);
    // The current road; nullptr when there is none (no roads, or its object is gone).
    platform::RoadGenerator* bringCurrentRoad() const;
    // Advances, wrapping after the last road, and returns the new current road; nullptr without roads.
    platform::RoadGenerator* bringNextRoad();
    // Whether the current road is the last one (true without roads).
    bool isEndOfRoad() const { return _roadIndex + 1 >= _roadCount; }

    int roadIndex() const { return _roadIndex; }
    int roadCount() const { return _roadCount; }

  private:
    GELATOWER_REFLECTED(RoadManager)
    std::vector<platform::Ref<platform::RoadGenerator>> _roads;
    int _roadIndex = 0;
    int _roadCount = 0;
};
