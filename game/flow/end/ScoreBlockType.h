#pragma once
// ScoreBlockType: the kinds of block in a score platform's column. A premium block also gets the longer
// animation when it is the last premium block the rising head passed.

#include "platform/reflection/EnumNames.h"

enum class ScoreBlockType : int { Normal = 0, Premium = 1 };
GELATOWER_ENUM_NAMES(ScoreBlockType, {ScoreBlockType::Normal, "Normal"}, {ScoreBlockType::Premium, "Premium"})
