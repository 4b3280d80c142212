#pragma once
// A fresh engine per test, stepped at fixed 1/60 s frames.

#include <gtest/gtest.h>

#include "platform/core/Engine.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    platform::Engine engine;

    void frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) engine.step(dt);
    }
};

}  // namespace testing_support
