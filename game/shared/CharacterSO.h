#pragma once
// CharacterSO: the runner's movement settings. The defaults below are replaced by the authored asset.

#include "framework/data/BaseDataAsset.h"

class CharacterSO : public Morv::BaseDataAsset {
  public:
    // Forward speed along the road, world units per second. Default 15.
    float speed = 15.0f;
    // Sideways steering factor applied to the drag distance. Default 0.1.
    float hSpeed = 0.1f;
    // Width of the sideways range, world units. Default 7.
    float hMovementDistance = 7.0f;
    // Smoothing time of the sideways movement, seconds. Default 0.1.
    float smoothTime = 0.1f;
    // Distance along the first road at which the runner starts, world units. Default 3.
    float distanceOffset = 3.0f;
    // Whether the scene's directional light follows the runner. Default true.
    bool attachLightToCharacter = true;

    ~CharacterSO() override;
};
