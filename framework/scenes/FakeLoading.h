#pragma once
// FakeLoading: the simulated progress of the loading bar, which keeps it moving while the real load
// reports nothing. The ratio climbs by 0.1 to 0.15 a step up to 0.5, then by 0.01 to 0.03; once it is
// above 0.8 each step waits 0.016 to 0.05 s of game time (the frame clock the time scale slows). The
// ratio may grow past 1; whoever shows it clamps. Random values come from the shared generator, both
// bounds included.

namespace Morv {

class FakeLoading {
  public:
    explicit FakeLoading(float ratio = 0.0f) : _currentRatio(ratio) {}

    float currentRatio() const { return _currentRatio; }
    float lastTime() const { return _lastTime; }
    float waitForSec() const { return _waitForSec; }
    // The wait cleared: the next isReady() is true.
    void resetTimes() {
        _lastTime = 0.0f;
        _waitForSec = 0.0f;
    }
    // A fresh start from `ratio`.
    void restart(float ratio) {
        resetTimes();
        _currentRatio = ratio;
    }
    // True when the wait since the last step is over; then the step is taken: the time is noted and the
    // next wait chosen (0 up to a ratio of 0.8, else 0.016 to 0.05 s).
    bool isReady();
    // Adds a random step to the ratio and returns the new ratio.
    float getFakePercentage();
    void updateCurrentRatio(float realRatio) { _currentRatio = realRatio; }

    // 0.1 to 0.15 up to a ratio of 0.5, else 0.01 to 0.03.
    float _getRandomRatio() const;
    // 0 up to a ratio of 0.8, else 0.016 to 0.05 (seconds).
    float _getRandomTime() const;

  private:
    float _currentRatio = 0.0f;
    float _lastTime = 0.0f;    // game time of the last step, seconds
    float _waitForSec = 0.0f;  // seconds before the next step
};

}  // namespace Morv
