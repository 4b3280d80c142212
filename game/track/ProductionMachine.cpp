/*
 * Defines the destructor out of line and registers the class with Machine as its base and no
 * fields of its own.
 */
#include "game/track/ProductionMachine.h"

#include "platform/reflection/Reflect.h"

ProductionMachine::~ProductionMachine() = default;

GELATOWER_REFLECT(ProductionMachine, Machine) {}
