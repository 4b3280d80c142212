#pragma once
// JobScene: the kind of game screen a timed job is tied to. The values are stored numbers.

namespace Morv {

enum class JobScene : int { MENU = 0, INGAME = 1, ENDGAME = 2 };

}  // namespace Morv
