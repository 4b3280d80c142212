/*
 * Each lookup builds on the one before it, from game manager to node count, and a missing link
 * ends the chain with null or 0. Nothing is kept between calls.
 */
#include "game/flow/RunnerRow.h"

#include "game/flow/CharacterBuilder.h"
#include "game/flow/GameManager.h"
#include "game/runner/Character.h"
#include "game/stack/StackSystem.h"

Character* RunnerRow::character() {
    GameManager* game = GameManager::instance();
    const CharacterBuilder* builder = game ? game->characterBuilder() : nullptr;
    return builder ? builder->character() : nullptr;
}

StackSystem* RunnerRow::stack() {
    const Character* runner = character();
    return runner ? runner->stackSystem() : nullptr;
}

int RunnerRow::count() {
    // The class name is needed because the local variable hides the method.
    const StackSystem* stack = RunnerRow::stack();
    return stack ? stack->nodeCount() : 0;
}
