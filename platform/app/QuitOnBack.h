#pragma once
// QuitOnBack: asks the application to quit when the back key (Escape, or a phone's back button) is
// pressed. The app then stops after the current frame.

#include "platform/core/Component.h"

namespace platform {

class QuitOnBack final : public Component {
  public:
    void update() override;
};

}  // namespace platform
