/*
 * Registers TransitionCamera on the follow-camera base with no added fields.
 */
#include "game/cameras/TransitionCamera.h"

#include "platform/reflection/Reflect.h"

GELATOWER_REFLECT(TransitionCamera, Morv::BaseCamera<CameraType>) {}
