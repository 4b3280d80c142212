#pragma once
// HeadAnimation: the animations of the big head on the score platform (Head::playAnimation).

#include "platform/reflection/EnumNames.h"

enum class HeadAnimation : int { OpenMouth = 0, Chewing = 1, Smile = 2, Sad = 3 };
GELATOWER_ENUM_NAMES(HeadAnimation, {HeadAnimation::OpenMouth, "OpenMouth"},
                     {HeadAnimation::Chewing, "Chewing"}, {HeadAnimation::Smile, "Smile"},
                     {HeadAnimation::Sad, "Sad"})
