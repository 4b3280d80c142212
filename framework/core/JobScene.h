#pragma once
// JobScene: the kind of game screen a timed job is tied to. The values are stored numbers.

#include "platform/reflection/EnumNames.h"

namespace Morv {

enum class JobScene : int { MENU = 0, INGAME = 1, ENDGAME = 2 };
GELATOWER_ENUM_NAMES(JobScene, {JobScene::MENU, "MENU"}, {JobScene::INGAME, "INGAME"},
                     {JobScene::ENDGAME, "ENDGAME"})

}  // namespace Morv
