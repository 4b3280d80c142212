/*
 * Registers CameraManager as a component type with no fields of its own.
 */
#include "game/cameras/CameraManager.h"

#include "platform/reflection/Reflect.h"

GELATOWER_REFLECT(CameraManager, platform::Component) {}
