#pragma once
// FOVController: picks the main camera's vertical field of view from the screen's shape, once, when
// created. Aspect = width / height: up to 9 / 19 (tall phones) fov_IPhoneX; below 0.75 fov_1080;
// from 0.75 (tablets) fov_IPad. A later change of screen shape is not followed.

#include "platform/core/Component.h"

class FOVController : public platform::Component {
  public:
    // Vertical fields of view, degrees.
    float fov_IPad = 55.0f;
    float fov_1080 = 60.0f;
    float fov_IPhoneX = 65.0f;
    // The value chosen at creation.
    float currentFOV = 0.0f;

    float defaultFOV() const { return fov_1080; }

    // Chooses the field of view for the current screen size, stores it in currentFOV and writes it to the
    // main camera (Camera::main(); nothing is written when there is none).
    void updateFov();

  protected:
    void awake() override { updateFov(); }
};
