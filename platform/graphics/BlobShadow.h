#pragma once
// BlobShadow: a soft dark disc on the ground under its object, the shadow of slow devices. RenderSystem
// draws one for every enabled BlobShadow at Low quality (RenderQuality), where the light casts no shadow
// map; at High it draws none. The disc lies flat (world xz) at the object's world position, `drop` below
// it and lifted a hair above the ground so that it does not flicker into it; it neither turns nor scales
// with the object.

#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Component.h"

namespace platform {

class BlobShadow final : public Component {
  public:
    float radius = 0.5f;   // world units
    float opacity = 0.35f;  // 0..1: darkness at the centre
    float drop = 0.0f;     // world units from the object's origin down to the ground under it

    // Enabled blob shadows on active objects, in the order they were enabled; walkers skip null entries.
    static const std::vector<BlobShadow*>& all();
    // The disc's model matrix for a plane of 1 x 1 units lying in xz.
    glm::mat4 groundMatrix() const;

    void onEnable() override;
    void onDisable() override;

  private:
    template <typename>
    friend class EnabledList;
    int enabledIndex_ = -1;  // place in all(), -1 when not enabled
};

}  // namespace platform
