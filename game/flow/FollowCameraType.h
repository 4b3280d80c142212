#pragma once
// FollowCameraType: the follow camera kinds a configuration names. Authored; no code reads it.

#include "platform/reflection/EnumNames.h"

enum class FollowCameraType { Default = 0 };

GELATOWER_ENUM_NAMES(FollowCameraType, {FollowCameraType::Default, "Default"})
