#pragma once
// RunnerRow: the player's row of cones, as the game scene's managers reach it: the game manager's
// character builder, its character and the stack system below it.

class Character;
class StackSystem;

class RunnerRow {
  public:
    // The runner; nullptr without a game manager or a character.
    static Character* character();
    // The runner's stack system; nullptr without a game manager, a character or a stack.
    static StackSystem* stack();
    // Its node count; 0 without one.
    static int count();
};
