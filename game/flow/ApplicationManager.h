#pragma once
// ApplicationManager: sets the target frame rate to 60 when it first updates; nothing else.

#include "platform/core/Component.h"

class ApplicationManager : public platform::Component {
  public:
    static constexpr int kTargetFrameRate = 60;

    void start() override;
};
