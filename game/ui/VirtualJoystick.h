#pragma once
// VirtualJoystick: a floating joystick that pops up where a finger goes down on a full-screen area (the
// `parent` relay) and points from there towards the finger.
//
// Sizes come from the smaller side m of the canvas scaler's reference resolution (1080 x 1920 without a
// scaler), in canvas units: base m x screenRatio, knob base x insideRatio, dead-zone radius base x
// deadZoneRatio, knob travel base x (1 - insideRatio) / 2, and the follow distance m x
// followDistanceScreenRatio. With 1080 x 1920 and the defaults: 216, 108, 21.6, 54 and 108000.
//
//   press    the base and knob show, centred on the finger; state DEAD_ZONE; the finger owns the joystick
//   drag     (the owning finger only) direction = unit vector towards the finger; the knob follows it up to
//            its travel (ACTIVE beyond the travel, else DEAD_ZONE inside the dead zone and ACTIVE outside);
//            a finger further than the follow distance drags the base after it at that distance
//   release  (any finger, or forcePointerUp) hidden, direction (0, 0), state INACTIVE
//
// The finger's offset is measured in canvas units (screen pixels over the canvas scale factor), so that the
// knob moves with the finger whatever the screen size. The canvases of this engine are screen overlays whose
// world space is the screen in pixels: a widget is placed on a screen point directly, with no camera.
// The knob is a child of the base; its offset from the base centre is `angle` degrees from +x.

#include <glm/vec2.hpp>

#include "game/ui/VirtualJoystickState.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/PointerEventRelay.h"

class VirtualJoystick : public platform::Component {
    GELATOWER_REFLECTED(VirtualJoystick)

  public:
    // Canvas units, set when first updated.
    float joystickSize = 0.0f;  // base size
    float insideSize = 0.0f;    // knob size
    float deadZoneSize = 0.0f;  // dead-zone radius
    float maxDistance = 0.0f;   // how far the finger may get from the base centre before it follows
    // Unit vector from the base centre towards the finger, in screen axes; (0, 0) when released.
    glm::vec2 direction{0.0f};
    // Degrees counter-clockwise from +x of the knob's offset.
    float angle = 0.0f;
    VirtualJoystickState state = VirtualJoystickState::INACTIVE;
    // The base centre in screen pixels.
    glm::vec2 startPosition{0.0f};
    // The pointer that owns the joystick; -1 when released.
    int startId = -1;
    float insideMaxDistance = 0.0f;  // how far the knob may move from the base centre, canvas units

    // Releases the joystick as a lifted finger would.
    void forcePointerUp();

  protected:
    // Sizes the base and the knob, subscribes to the relay and hides both.
    void start() override;

  private:
    void onPointerDown(const platform::PointerEventData& data);
    void onPointerMove(const platform::PointerEventData& data);
    void onPointerUp(const platform::PointerEventData& data);
    // Centres the base on `pixels` and the knob on the base.
    void placeBase(glm::vec2 pixels);
    // The knob's offset from the base centre, canvas units.
    void setKnobOffset(glm::vec2 offset);
    void setShown(bool shown);
    // Pixels per canvas unit where the base is drawn.
    float pixelsPerUnit() const;

    platform::Ref<platform::PointerEventRelay> parent;
    platform::Ref<platform::CanvasScaler> canvasScaler;
    platform::Ref<platform::Image> joystick;
    platform::Ref<platform::Image> joystickInside;
    float screenRatio = 0.2f;                  // base size / smaller reference side
    float insideRatio = 0.5f;                  // knob size / base size
    float deadZoneRatio = 0.1f;                // dead-zone radius / base size
    float followDistanceScreenRatio = 100.0f;  // follow distance / smaller reference side
};
