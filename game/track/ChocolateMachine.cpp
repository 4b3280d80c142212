/*
 * Registers ChocolateMachine for reflection as a Machine without fields of its own.
 */
#include "game/track/ChocolateMachine.h"

#include "platform/reflection/Reflect.h"

ChocolateMachine::~ChocolateMachine() = default;

GELATOWER_REFLECT(ChocolateMachine, Machine) {}
