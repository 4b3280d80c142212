#pragma once
// JoystickTutorial: an overlay with a hand moving on a figure-eight over `background`, shown until the
// player holds a finger down.
//
//   created   CLOSED, its object inactive
//   show()    active again; the group fades in over 0.35 s, then ACTIVE with minShowDuration seconds to go
//   ACTIVE    once those seconds are over, the primary pointer held down calls hide()
//   hide()    CLOSING; the group fades out over 0.35 s, then the object is inactive and CLOSED
//
// Touches during the fade-in and during the first minShowDuration seconds are ignored; a held finger
// starts one fade-out. The hand's place, relative to its anchor (canvas units), is
// (handMovementArea x width / 2 x sin(t x handSpeed), handMovementArea x height / 2 x sin(2t x handSpeed))
// with the background's size and t the game time in seconds.

#include "game/ui/JoystickTutorialState.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

class JoystickTutorial : public platform::Component {
    GELATOWER_REFLECTED(JoystickTutorial)

  public:
    // Seconds left before a held finger may close it.
    float minShowCounter = 0.0f;
    JoystickTutorialState state = JoystickTutorialState::CLOSED;

    void show();
    void hide();

  protected:
    void awake() override;
    void update() override;

  private:
    // Fades the group to `alpha`; `done` runs when the fade has ended (at once without a group).
    void fade(float alpha, void (JoystickTutorial::*done)());
    void onShown();
    void onHidden();

    platform::Ref<platform::RectTransform> background;
    platform::Ref<platform::RectTransform> hand;
    float minShowDuration = 1.0f;   // seconds shown before a touch may close it
    float handSpeed = 1.0f;         // radians of the path per second
    float handMovementArea = 0.5f;  // fraction of the background's half size the hand's path covers
    platform::Ref<platform::CanvasGroup> canvasGroup;
    bool _showing = false;  // inside show()'s activation
};
