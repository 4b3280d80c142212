/*
 * Registers MainCamera on the follow-camera base, adding its follow target field.
 */
#include "game/cameras/MainCamera.h"

#include "platform/reflection/Reflect.h"

GELATOWER_REFLECT(MainCamera, Morv::BaseCamera<CameraType>) {
    MainCamera::reflectTarget(type);
}
