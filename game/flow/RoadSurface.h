#pragma once
// RoadSurface: the visible road, a flat ribbon along a road spline, drawn by the MeshRenderer on the same
// object (its colour and texture are the road's look). The ribbon is made each time the spline is built
// (a RoadGenerator builds its splines on its first update), in this object's local space.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"

namespace platform {
class Spline;
}

class RoadSurface : public platform::Component {
  public:
    // Ribbon width, world units. Default 7, the runner's sideways range.
    float width = 7.0f;
    // Road length per texture repeat, world units. Default 4.
    float uvLength = 4.0f;
    // Distance between the ribbon's cross-sections along the road, world units. Default 0.5.
    float step = 0.5f;
    // Height of the ribbon above the spline, world units (a wider ribbon below makes a kerb). Default 0.
    float height = 0.0f;

    void onEnable() override;
    void onDisable() override;

  private:
    GELATOWER_REFLECTED(RoadSurface)
    void rebuild();

    // The spline the ribbon follows.
    platform::Ref<platform::Spline> _spline;
    int builtToken_ = 0;
};
