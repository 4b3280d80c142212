#pragma once
// UITutorial: the swipe tutorial, a hand sliding left and right across the tutorial's rectangle (40 % of
// its width each way, sin(time x _speed)) until the player first touches; then the group fades out in
// 0.5 s (out-circ) and the hand stops. reset() makes it available again: the group at full alpha at once,
// and for _thresholdDuration seconds of real time (default 0.15) a touch does not start the fade-out, so
// that the touch that led to the reset does not also dismiss it.
//
// The hand's "local position" is its anchored position (canvas units); its resting place is the one
// authored. _text, _arrowImage, _duration and _animationStyle are authored for the layout and not read;
// _disableByTouch is authored too, with no input bound to it: whoever shows the tutorial calls reset().

#include "platform/animation/Ease.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

class UITutorial : public platform::Component {
    GELATOWER_REFLECTED(UITutorial)

  public:
    // Shows the tutorial again; see above.
    void reset();

    // Waiting for the first touch, or fading out after it; false once the fade-out has ended.
    bool isAvailable() const { return _isAvailable; }
    // The player touched since the last reset.
    bool touched() const { return _touched; }
    bool busy() const { return _busy; }

  protected:
    // Measures the rectangle and takes the hand's resting place.
    void start() override;
    void update() override;

  private:
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::Text> _text;
    platform::Ref<platform::RectTransform> _arrowImage;
    platform::Ref<platform::RectTransform> _handImage;
    float _duration = 0.0f;
    float _speed = 2.0f;  // radians of the hand's swing per second
    platform::Ease _animationStyle = platform::Ease::Linear;
    bool _disableByTouch = false;
    platform::UIRect _rect;       // canvas units, measured when first updated
    glm::vec3 _initialPos{0.0f};  // the hand's resting anchored position (z 0)
    bool _touched = false;
    float _thresholdDuration = 0.15f;  // seconds of real time
    bool _busy = false;
    bool _isAvailable = false;
};
