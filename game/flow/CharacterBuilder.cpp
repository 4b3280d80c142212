/*
 * Creates the player character from the configuration and prepares it for each level. initialize()
 * chooses the entry, instantiates its template and keeps references to the root's transform and
 * Character. initializeCharacter() passes the movement settings and evolve table to that same
 * character, so it has an effect only after a successful initialize().
 */
#include "game/flow/CharacterBuilder.h"

#include <stdexcept>

#include "game/flow/ConfigSO.h"
#include "game/runner/Character.h"
#include "game/shared/CharacterSO.h"
#include "platform/assets/ContentCheck.h"
#include "platform/assets/Instantiator.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/reflection/Reflect.h"

void CharacterBuilder::initialize(std::shared_ptr<ConfigSO> configSO) {
    _configSO = std::move(configSO);
    // A repeat call still replaces the stored configuration above, but the existing character
    // stays as it was made.
    if (_character) return;
    const CharacterInfo* info = _configSO ? _configSO->bringCharacter() : nullptr;
    if (!info) {
        platform::Log::error("[CharacterBuilder::initialize] No character of type {0} in the configuration!",
                             _configSO ? platform::enumName(_configSO->type) : std::string("(none)"));
        return;
    }
    // Copied because the pointer is good only while the asset's infos stay unchanged.
    _info = *info;
    platform::SceneObject& root = platform::Instantiator::instantiate(_info.characterTemplate);
    Character* character = root.getComponent<Character>();
    // The new root is destroyed before throwing, and the references are still unset at this point,
    // so a later call can try again.
    if (!character) {
        platform::Object::destroyImmediate(&root);
        throw std::logic_error("[CharacterBuilder::initialize] " + _info.characterTemplate.path +
                               " has no Character component on its root");
    }
    _generatedCharacter = &root.transform();
    _character = character;
}

void CharacterBuilder::initializeCharacter(std::shared_ptr<EvolveGateSO> evolveGateSO) {
    if (Character* character = _character.get()) character->initialize(_characterSO, std::move(evolveGateSO));
}

Character* CharacterBuilder::character() const {
    return _character.get();
}

GELATOWER_REFLECT(CharacterBuilder, platform::Component) {
    type.field("_characterSO", &CharacterBuilder::_characterSO, platform::Access::Private);
}

namespace {

// Without movement settings the character cannot be prepared for a level.
std::optional<platform::ContentProblem> checkCharacterBuilder(const CharacterBuilder& builder) {
    if (!builder.characterSO())
        return platform::ContentProblem{{}, "a CharacterSO data asset in _characterSO"};
    return std::nullopt;
}

}  // namespace

// Kept outside the unnamed namespace because registerGameTypes() calls it from another source
// file.
void addCharacterBuilderChecks() {
    platform::ContentCheck::add<CharacterBuilder>(checkCharacterBuilder);
}
