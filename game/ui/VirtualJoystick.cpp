/*
 * Turns press, drag and release events from a pointer area into a direction, an angle and a state,
 * and shows them as a knob moving over a base image. start() derives the lengths and subscribes
 * the handlers, so the drag limits are zero until it has run. A press records the base centre in
 * startPosition, and drags by the owning pointer are measured from there. Pointer positions are in
 * screen pixels while sizes and knob offsets are in canvas units; pixelsPerUnit() converts between
 * the two.
 */
#include "game/ui/VirtualJoystick.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/reflection/Reflect.h"
#include "platform/ui/RectTransform.h"

namespace {

// Degrees per radian, as the angle is reported.
constexpr float kDegreesPerRadian = 57.29578f;

// Anchors both corners at the parent's bottom-left, the pivot in the middle, `size` canvas units square.
void sizeSquare(platform::RectTransform& rect, float size) {
    rect.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.setOffsetMin({0.0f, 0.0f});
    rect.setOffsetMax({size, size});
    rect.setPivot({0.5f, 0.5f});
}

// A zero vector stays zero instead of being divided by its length, so a finger exactly on the base
// centre gives direction (0, 0) and not NaN.
glm::vec2 unit(glm::vec2 v) {
    const float length = glm::length(v);
    return length > 0.0f ? v / length : glm::vec2(0.0f);
}

}  // namespace

// The ratios are read only here: changing one later has no effect on the sizes already computed.
void VirtualJoystick::start() {
    const glm::vec2 reference = canvasScaler ? canvasScaler->referenceResolution()
                                             : platform::CanvasScaler::kDefaultReferenceResolution;
    const float m = std::min(reference.x, reference.y);
    joystickSize = m * screenRatio;
    maxDistance = m * followDistanceScreenRatio;
    insideSize = joystickSize * insideRatio;
    deadZoneSize = joystickSize * deadZoneRatio;
    // Half the difference of the two sizes lets the knob's edge just reach the base's edge: (216 -
    // 108) / 2 = 54. insideRatio must not exceed 1, or this travel turns negative.
    insideMaxDistance = joystickSize * (1.0f - insideRatio) * 0.5f;

    if (platform::Image* base = joystick.get())
        if (platform::RectTransform* rect = base->rectTransform()) sizeSquare(*rect, joystickSize);
    if (platform::Image* knob = joystickInside.get())
        if (platform::RectTransform* rect = knob->rectTransform()) sizeSquare(*rect, insideSize);

    if (platform::PointerEventRelay* relay = parent.get()) {
        relay->pointerDown().subscribe(*this,
                                       [this](const platform::PointerEventData& d) { onPointerDown(d); });
        relay->pointerUp().subscribe(*this, [this](const platform::PointerEventData& d) { onPointerUp(d); });
        relay->pointerDrag().subscribe(*this,
                                       [this](const platform::PointerEventData& d) { onPointerMove(d); });
    } else {
        platform::Log::warning("[VirtualJoystick::Start] {0} has no pointer area: it never shows",
                               sceneObject().name());
    }
    setShown(false);
}

void VirtualJoystick::onPointerDown(const platform::PointerEventData& data) {
    setShown(true);
    // The latest press takes over: a second finger overwrites the id, and further drags of the
    // first one are ignored.
    startId = data.pointerId;
    placeBase(data.position);
    state = VirtualJoystickState::DEAD_ZONE;
}

void VirtualJoystick::onPointerMove(const platform::PointerEventData& data) {
    if (data.pointerId != startId || state == VirtualJoystickState::INACTIVE) return;
    const float perUnit = pixelsPerUnit();
    // With 2 pixels per unit, a finger 200 pixels right of the centre gives v = (100, 0), which is
    // then cut to a knob offset of (54, 0) at the default sizes.
    glm::vec2 v = (data.position - startPosition) / perUnit;
    const float d = glm::length(v);
    const glm::vec2 towards = unit(v);
    // Moving the base also moves startPosition, so the next drag is measured from the new centre.
    // placeBase centres the knob as well, which is why the knob's offset is set after it, at the
    // end.
    if (d > maxDistance) placeBase(data.position - towards * maxDistance * perUnit);
    // Set inside the dead zone too, so a reader that wants to ignore small movements has to check
    // state.
    direction = towards;
    if (d > insideMaxDistance) {
        v = towards * insideMaxDistance;
        state = VirtualJoystickState::ACTIVE;
    } else {
        state = d < deadZoneSize ? VirtualJoystickState::DEAD_ZONE : VirtualJoystickState::ACTIVE;
    }
    // Ranges from -180 to 180, and is 0 when the finger is on the centre. Shortening v above does
    // not change it.
    angle = std::atan2(v.y, v.x) * kDegreesPerRadian;
    setKnobOffset(v);
}

void VirtualJoystick::onPointerUp(const platform::PointerEventData&) {
    forcePointerUp();
}

void VirtualJoystick::forcePointerUp() {
    startId = -1;
    direction = {0.0f, 0.0f};
    // The drag handler tests this state as well as the id, so even a pointer numbered -1 cannot
    // move a released joystick. angle and startPosition keep their last values.
    state = VirtualJoystickState::INACTIVE;
    setShown(false);
}

void VirtualJoystick::placeBase(glm::vec2 pixels) {
    if (platform::Image* base = joystick.get())
        if (platform::RectTransform* rect = base->rectTransform()) rect->setScreenPosition(pixels);
    setKnobOffset({0.0f, 0.0f});
    startPosition = pixels;
}

void VirtualJoystick::setKnobOffset(glm::vec2 offset) {
    platform::Image* base = joystick.get();
    platform::Image* knob = joystickInside.get();
    platform::RectTransform* baseRect = base ? base->rectTransform() : nullptr;
    platform::RectTransform* knobRect = knob ? knob->rectTransform() : nullptr;
    // With a 216-unit base and its pivot in the middle, an offset of (54, 0) puts the knob at
    // (162, 108).
    if (!baseRect || !knobRect) return;
    // The knob is anchored at the base's bottom-left corner: its pivot sits on the base's pivot plus the
    // offset.
    knobRect->setAnchoredPosition(baseRect->rect().size() * baseRect->pivot() + offset);
}

void VirtualJoystick::setShown(bool shown) {
    if (platform::Image* base = joystick.get()) base->setEnabled(shown);
    if (platform::Image* knob = joystickInside.get()) knob->setEnabled(shown);
}

float VirtualJoystick::pixelsPerUnit() const {
    platform::Image* base = joystick.get();
    platform::RectTransform* rect = base ? base->rectTransform() : nullptr;
    const float perUnit = rect ? rect->layout().pixelsPerUnit : 1.0f;
    // The result is a divisor in onPointerMove, so a missing base or a scale that is not positive
    // falls back to 1.
    return perUnit > 0.0f ? perUnit : 1.0f;
}

// Only the references and the ratios are registered; the sizes in canvas units follow from them in
// start().
GELATOWER_REFLECT(VirtualJoystick, platform::Component) {
    type.field("parent", &VirtualJoystick::parent, platform::Access::Private)
        .field("canvasScaler", &VirtualJoystick::canvasScaler, platform::Access::Private)
        .field("joystick", &VirtualJoystick::joystick, platform::Access::Private)
        .field("joystickInside", &VirtualJoystick::joystickInside, platform::Access::Private)
        .field("screenRatio", &VirtualJoystick::screenRatio, platform::Access::Private)
        .field("insideRatio", &VirtualJoystick::insideRatio, platform::Access::Private)
        .field("deadZoneRatio", &VirtualJoystick::deadZoneRatio, platform::Access::Private)
        .field("followDistanceScreenRatio", &VirtualJoystick::followDistanceScreenRatio,
               platform::Access::Private);
}
