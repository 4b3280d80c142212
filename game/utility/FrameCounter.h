#pragma once
// FrameCounter: counts the frames in which it is active. frameCount starts at 0 with the process and is
// never reset; a scene singleton, one counter at a time.

#include <cstdint>

#include "framework/core/BaseSingleton.h"

class FrameCounter : public Morv::BaseSingleton<FrameCounter> {
  public:
    static inline int32_t frameCount = 0;

  protected:
    void update() override { ++frameCount; }
};
