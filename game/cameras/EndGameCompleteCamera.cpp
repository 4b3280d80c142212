/*
 * Registers EndGameCompleteCamera on the follow-camera base, adding its follow target field.
 */
#include "game/cameras/EndGameCompleteCamera.h"

#include "platform/reflection/Reflect.h"

GELATOWER_REFLECT(EndGameCompleteCamera, Morv::BaseCamera<CameraType>) {
    EndGameCompleteCamera::reflectTarget(type);
}
