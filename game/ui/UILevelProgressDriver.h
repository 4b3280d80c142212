#pragma once
// UILevelProgressDriver: drives the HUD's level progress bar (UILevelGameProgress) with the runner's
// distance along the level's roads: 0 at the start of the first road, 1 at the end of the last, where the
// score platform stands.
//
//   ratio = (lengths of the roads before the current one + distance along the current one) / total length
// Each road's length is that of its path spline (the first spline of the road whose object's name holds
// "Path", as the road controller runs it), known once the road has built it. The bar drops to 0 at every
// LEVEL_LOADED and fills to 1 at END_OF_LEVEL. No allocation once the road list has grown.

#include <vector>

#include "game/shared/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"

namespace platform {
class Spline;
}
class SplineRoadController;
class UILevelGameProgress;

class UILevelProgressDriver : public platform::Component {
    GELATOWER_REFLECTED(UILevelProgressDriver)

  public:
    // The ratio given to the bar in the last frame.
    float ratio() const { return _ratio; }

  protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

  private:
    void onLevelLoaded(platform::SceneObject* sender, LevelLoadedEvent& event);
    void onEndOfLevel(platform::SceneObject* sender, LevelEndEvent& event);
    // The road lengths, once every road has built its path; false before.
    bool measureRoads();

    platform::Ref<UILevelGameProgress> _progress;

    std::vector<float> _roadLengths;  // world units, one per road of the level
    std::vector<platform::Spline*> _splines;
    float _totalLength = 0.0f;
    bool _measured = false;
    bool _ended = false;
    float _ratio = 0.0f;
    platform::Ref<SplineRoadController> _controller;
};
