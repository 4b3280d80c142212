#pragma once
// CharacterBuilder: creates the player's character once per game scene from the configuration's chosen
// entry, and prepares it again for every level.

#include <memory>

#include "game/flow/CharacterInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"

namespace platform {
class Transform;
}
class Character;
class CharacterSO;
class ConfigSO;
class EvolveGateSO;

class CharacterBuilder : public platform::Component {
  public:
    // Remembers the configuration and instantiates the entry bringCharacter() chooses (once: a second
    // call keeps the character already made). A configuration without an entry of its type logs the error
    // "[CharacterBuilder::initialize] No character of type {0} in the configuration!" and creates nothing;
    // a template whose root has no Character throws std::logic_error, leaving nothing behind.
    void initialize(std::shared_ptr<ConfigSO> configSO);
    // Character::initialize with the movement settings and the level's evolve table; nothing without a
    // character.
    void initializeCharacter(std::shared_ptr<EvolveGateSO> evolveGateSO);

    Character* character() const;
    const std::shared_ptr<CharacterSO>& characterSO() const { return _characterSO; }

  private:
    GELATOWER_REFLECTED(CharacterBuilder)
    std::shared_ptr<CharacterSO> _characterSO;
    std::shared_ptr<ConfigSO> _configSO;
    CharacterInfo _info;
    platform::Ref<platform::Transform> _generatedCharacter;
    platform::Ref<Character> _character;
};
