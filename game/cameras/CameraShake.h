#pragma once
// CameraShake: a short shake of the drawing camera when an obstacle cuts the row (RowChanges, Cut).
//
// For _duration seconds (default 0.2, at most 0.25) the camera is offset, after the cameras have placed
// themselves (lateUpdate), along its own right and up axes by up to _amplitude world units (0.15),
// wobbling and dying away linearly. The next frame takes the offset off again before the cameras follow,
// so their smoothing never sees it; a camera that something else moved meanwhile is left as it is. The
// component must become active after the cameras (it stands after them in the scene), so that its
// lateUpdate follows theirs.

#include <glm/vec3.hpp>

#include "game/shared/RowChange.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"

namespace platform {
class Transform;
}

class CameraShake : public platform::Component {
    GELATOWER_REFLECTED(CameraShake)

  public:
    // Longest shake, seconds.
    static constexpr float kMaxDuration = 0.25f;

    void shake();
    bool shaking() const { return _left > 0.0f; }

  protected:
    void awake() override;
    void update() override;
    void lateUpdate() override;

  private:
    float _duration = 0.2f;    // seconds, kept within kMaxDuration
    float _amplitude = 0.15f;  // world units

    float _left = 0.0f;  // seconds of shake still to run
    platform::Ref<platform::Transform> _shaken;
    glm::vec3 _offset{0.0f};
    glm::vec3 _shakenPosition{0.0f};
};
