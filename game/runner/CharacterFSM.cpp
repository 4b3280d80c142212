/*
 * Fills the runner's state machine with its four states when the machine initialises.
 */
#include "game/runner/CharacterFSM.h"

#include <memory>

#include "game/runner/CharacterAI.h"
#include "game/runner/CharacterDeadAI.h"
#include "game/runner/CharacterIdleAI.h"
#include "game/runner/CharacterRunAI.h"
#include "game/runner/CharacterVictoryAI.h"
#include "platform/reflection/Reflect.h"

// No authored fields: the states are built when the machine starts.
GELATOWER_REFLECT(CharacterFSM, platform::Component) {}

// Each state gets its CharacterAI value as ID, the same number Character passes to switchState: an
// obstacle asks for 2 and reaches CharacterDeadAI.
void CharacterFSM::onInitialize() {
    addStates({std::make_shared<CharacterIdleAI>(static_cast<int>(CharacterAI::Idle), *this),
               std::make_shared<CharacterRunAI>(static_cast<int>(CharacterAI::Run), *this),
               std::make_shared<CharacterDeadAI>(static_cast<int>(CharacterAI::Dead), *this),
               std::make_shared<CharacterVictoryAI>(static_cast<int>(CharacterAI::Victory), *this)});
}
