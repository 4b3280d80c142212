#pragma once
// ConfigSO: which character the game creates, and the end-of-level multiplier.

#include <vector>

#include "framework/data/BaseDataAsset.h"
#include "game/flow/CharacterInfo.h"
#include "game/flow/CharacterType.h"
#include "game/flow/FollowCameraType.h"

class ConfigSO : public Morv::BaseDataAsset {
  public:
    // The character to create. Default: the first value, Women.
    CharacterType type = CharacterType::Women;
    // Authored; no code reads it.
    FollowCameraType followCameraType = FollowCameraType::Default;
    // One entry per available character.
    std::vector<CharacterInfo> infos;
    // Climb steps per stack node at the end of a level. Default 4.
    int32_t packSize = 4;

    // The first entry of infos whose type is `type`, or nullptr. The pointer lives as long as the asset
    // and its infos are not changed.
    const CharacterInfo* bringCharacter() const;
    // The same for a given type.
    const CharacterInfo* bringCharacter(CharacterType characterType) const;
};
