/*
 * Registers FrameCounter for reflection with no fields, its count being static.
 */
#include "game/utility/FrameCounter.h"

#include "platform/reflection/Reflect.h"

GELATOWER_REFLECT(FrameCounter, platform::Component) {}
