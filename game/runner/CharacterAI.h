#pragma once
// CharacterAI: the runner character's state IDs.

enum class CharacterAI : int { Idle = 0, Run = 1, Dead = 2, Victory = 3 };
