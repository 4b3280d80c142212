/*
 * Holds DataSO's destructor and its registration, which adds no fields.
 */
#include "game/data/DataSO.h"

#include "platform/reflection/Reflect.h"

DataSO::~DataSO() = default;

GELATOWER_REFLECT(DataSO, Morv::BaseDataSO) {}
