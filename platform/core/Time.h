#pragma once
// Time: the clocks of the current engine, in seconds.
//
// deltaTime = unscaled frame delta (clamped to maximumDeltaTime, default 1/3 s) x timeScale (default 1).
// Inside fixedUpdate and physics callbacks, deltaTime is fixedDeltaTime (default 0.02 s) and time is the
// fixed-step time. realTime advances by the unscaled delta given to Engine::step, so headless
// runs and tests are exact; the windowed app feeds it measured wall-clock deltas.

namespace platform {

struct Clock {
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double realTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1.0f;
    long frameCount = 0;
    bool inFixedStep = false;
};

class Time {
  public:
    static float time();
    static float unscaledTime();
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float seconds);
    static float timeScale();
    // Negative values are a programming error.
    static void setTimeScale(float scale);
    static long frameCount();
    static float realTime();
    static double timeAsDouble();
    static double realtimeAsDouble();
};

}  // namespace platform
