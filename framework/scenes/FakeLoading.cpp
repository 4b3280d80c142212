#include "framework/scenes/FakeLoading.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace Morv {

namespace {

constexpr float kFastRatioLimit = 0.5f;  // up to here the bar takes big steps
constexpr float kNoWaitLimit = 0.8f;     // above this each step waits a little

}  // namespace

bool FakeLoading::isReady() {
    const float now = platform::Time::time();
    if (now < _lastTime + _waitForSec) return false;
    _lastTime = now;
    _waitForSec = _getRandomTime();
    return true;
}

float FakeLoading::_getRandomRatio() const {
    return _currentRatio <= kFastRatioLimit ? platform::Random::range(0.1f, 0.15f)
                                            : platform::Random::range(0.01f, 0.03f);
}

float FakeLoading::getFakePercentage() {
    _currentRatio += _getRandomRatio();
    return _currentRatio;
}

float FakeLoading::_getRandomTime() const {
    return _currentRatio <= kNoWaitLimit ? 0.0f : platform::Random::range(0.016f, 0.05f);
}

}  // namespace Morv
