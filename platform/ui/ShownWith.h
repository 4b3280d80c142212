#pragma once
// ShownWith: keeps the graphic (Image or Text) of its object enabled exactly while another graphic, the
// leader, is enabled, checked after every frame's updates. Content uses it to add widgets to a screen that
// its owner shows and hides by enabling a few named widgets (the loading screen's title and picture follow
// its progress text). Without a leader, or once it is gone, the graphic is hidden.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"

namespace platform {

class ShownWith final : public Component {
  public:
    Ref<Graphic> _leader;

    void awake() override;
    void lateUpdate() override;

  private:
    Ref<Graphic> _graphic;  // of this object
};

}  // namespace platform
