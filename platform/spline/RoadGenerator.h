#pragma once
// RoadGenerator: a road made of the Spline components on its object and its descendants. It builds them
// on its first update (not when created), so a controller set up in the same frame finds them not yet
// initialized and waits for their built() notification.

#include <vector>

#include "platform/core/Component.h"

namespace platform {

class Spline;

class RoadGenerator : public Component {
  public:
    // The active splines of this object and its descendants, in hierarchy order.
    std::vector<Spline*> splines() const;
    // The same into `out` (cleared first), which keeps its capacity: no allocation once it has grown.
    void splines(std::vector<Spline*>& out) const;
    bool hasBuilt() const { return built_; }

    void update() override;

  private:
    bool built_ = false;
};

}  // namespace platform
