// The follow camera instantiated for the game's kinds is registered with the kinds, so that content can
// name "Morv.BaseCamera<CameraType>" and the game's cameras inherit its authored fields.

#include "game/cameras/CameraType.h"

#include "framework/cameras/BaseCamera.h"
#include "platform/reflection/Reflect.h"

GELATOWER_REFLECT(Morv::BaseCamera<CameraType>, platform::Component) {
    Morv::BaseCamera<CameraType>::reflectFields(type);
}
