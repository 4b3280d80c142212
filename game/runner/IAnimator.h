#pragma once
// IAnimator: what a wrapper of an animator offers its users. Times are normalized (fractions of a state's
// length); layer -1 means every layer.

#include <string>

class IAnimator {
  public:
    virtual ~IAnimator() = default;
    virtual void playAnimation(const std::string& animationName) = 0;
    virtual void playAnimation(int animationHash) = 0;
    virtual void playBlendingAnimation(const std::string& animationName, float normalizedTransitionDuration,
                                       int layer, float normalizedTimeOffset,
                                       float normalizedTransitionTime) = 0;
    virtual void pauseAnimation() = 0;
    virtual void resumeAnimation() = 0;
    virtual void stopAnimation() = 0;
    virtual void resetAnimation() = 0;
    virtual void changeSpeedMultiplier(float value) = 0;
    virtual void changeOffset(float value) = 0;
    virtual void changeParameter(const std::string& name, float value) = 0;
    virtual void changeParameter(const std::string& name, int value) = 0;
    virtual void changeParameter(const std::string& name, bool value) = 0;
};
