#pragma once
// Camera: draws the scene from its object's placement, looking along the object's +z with +y up.
// Only enabled cameras on active objects draw, in ascending `depth`; the main camera is the first one
// tagged "MainCamera". Aspect comes from the viewport it draws into.

#include <vector>

#include "platform/core/Component.h"
#include "platform/reflection/EnumNames.h"
#include "platform/render/CameraData.h"

namespace platform {

GELATOWER_ENUM_NAMES(CameraClear, {CameraClear::Sky, "Sky"}, {CameraClear::DepthOnly, "DepthOnly"},
                     {CameraClear::Nothing, "Nothing"})

class Camera : public Component {
  public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height, world units
    float depth = 0.0f;             // draw order: lower first
    RenderTexture targetTexture{};  // empty: the screen
    CameraClear clear = CameraClear::Sky;

    // Aspect (width / height) of the last viewport this camera drew into; 540 / 960 before the first frame.
    float aspect() const { return aspect_; }
    CameraData data() const;

    // The enabled camera tagged "MainCamera" that draws first, or nullptr.
    static Camera* main();
    // Enabled cameras on active objects, in draw order, into `out` (cleared first; no allocation once warm).
    static void allCameras(std::vector<Camera*>& out);

    void onEnable() override;
    void onDisable() override;

  private:
    friend class RenderSystem;
    template <typename>
    friend class EnabledList;
    int enabledIndex_ = -1;  // place in the engine's enabled cameras, -1 when not enabled
    float aspect_ = 540.0f / 960.0f;
};

}  // namespace platform
