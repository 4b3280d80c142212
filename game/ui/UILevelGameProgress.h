#pragma once
// UILevelGameProgress: a fill bar. The fill rectangle is stretched over the bar; every frame its right
// edge is moved so that it covers the displayed fraction of the bar from the left. The displayed fraction
// rises towards the target at _progressAnimateSpeed (ratio per second, default 0.1: empty to full in 10 s)
// and drops to a lower target at once.
//
// update(fillRatio) sets the target (0 to 1) and shows the fill image only for a ratio above the smallest
// positive float. On the HUD, UILevelProgressDriver sets it from the runner's distance along the roads.

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

class UILevelGameProgress : public platform::Component {
    GELATOWER_REFLECTED(UILevelGameProgress)

  public:
    // update(0).
    void initialize();
    void update(float fillRatio);

    float ratio() const { return _ratio; }
    float animatedRatio() const { return _animatedRatioValue; }

  protected:
    // Measures the fill rectangle and starts the display at 0.
    void start() override;
    // Moves the displayed fraction towards the target and lays out the fill rectangle.
    void update() override;

  private:
    platform::Ref<platform::Image> _background;  // not driven by code
    platform::Ref<platform::Image> _progressBar;
    platform::Ref<platform::RectTransform> _progressBarRectTransform;
    float _progressAnimateSpeed = 0.1f;
    glm::vec2 _size{0.0f};  // canvas units, the fill rectangle's last measured size
    float _ratio = 0.0f;
    float _animatedRatioValue = 0.0f;
};
