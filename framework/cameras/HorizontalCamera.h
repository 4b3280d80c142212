#pragma once
// HorizontalCamera: keeps a camera's horizontal view the same on every screen shape, by deriving the
// vertical field of view and the orthographic size from the aspect (width / height) the camera draws at.
//
//   vertical field of view = clamp(2 atan(tan(m_fieldOfView / 2) / aspect), _fovMinMax.x, _fovMinMax.y)
//   orthographic size      = m_orthographicSize / aspect
//
// Applied when enabled, when either setting changes, and on every frame whose aspect differs from the
// last one applied. The camera is `m_camera`, or the one on the same object when none is set; without
// either it does nothing.

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/graphics/Camera.h"
#include "platform/reflection/Reflected.h"

namespace Morv {

class HorizontalCamera : public platform::Component {
  public:
    // Horizontal field of view, degrees. Default 60.
    float FieldOfView() const { return m_fieldOfView; }
    void setFieldOfView(float degrees);
    // Half the view height at aspect 1, world units. Default 5.
    float OrthographicSize() const { return m_orthographicSize; }
    void setOrthographicSize(float size);

    // The aspect last applied (0 before the first).
    float lastAppliedAspect() const { return lastAspect; }

  protected:
    void onEnable() override { refresh(); }
    void update() override;

  private:
    GELATOWER_REFLECTED(HorizontalCamera)

    void refresh();
    void adjust(platform::Camera& camera, float aspect);

    platform::Ref<platform::Camera> m_camera;
    float lastAspect = 0.0f;
    float m_fieldOfView = 60.0f;
    float m_orthographicSize = 5.0f;
    glm::vec2 _fovMinMax{0.0f, 180.0f};  // degrees: the lowest and highest vertical field of view
};

}  // namespace Morv
