#include "game/flow/RunnerRow.h"

#include "game/flow/CharacterBuilder.h"
#include "game/flow/GameManager.h"
#include "game/runner/Character.h"
#include "game/stack/StackSystem.h"

StackSystem* RunnerRow::stack() {
    GameManager* game = GameManager::instance();
    const CharacterBuilder* builder = game ? game->characterBuilder() : nullptr;
    const Character* character = builder ? builder->character() : nullptr;
    return character ? character->stackSystem() : nullptr;
}

int RunnerRow::count() {
    const StackSystem* stack = RunnerRow::stack();
    return stack ? stack->nodeCount() : 0;
}
