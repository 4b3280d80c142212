/*
 * Registers EndGameCamera on the follow-camera base, adding its follow target field.
 */
#include "game/cameras/EndGameCamera.h"

#include "platform/reflection/Reflect.h"

GELATOWER_REFLECT(EndGameCamera, Morv::BaseCamera<CameraType>) {
    EndGameCamera::reflectTarget(type);
}
