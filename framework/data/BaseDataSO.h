#pragma once
// BaseDataSO: the common player-progress record, saved as one JSON object whose members follow the field
// order below. A record made fresh has every field 0 or false; reset() gives the start values.

#include <cstdint>

#include "framework/data/BaseDataAsset.h"

namespace Morv {

class BaseDataSO : public BaseDataAsset {
  public:
    // Current level number, counted from 1. Reset: 1.
    int32_t level = 0;
    // Data version of the record: the build's version is the value authored in the asset. Reset: 0.
    int32_t version = 0;
    // Time stamps of the first launch and of the start of play; nothing writes them yet. Reset: 0.
    int64_t firstLaunchTime = 0;
    int64_t initialPlayTime = 0;
    // Debug switch for skipping ads. Reset: false.
    bool disableAds = false;
    // Stored haptics and sound switches. Reset: false and true.
    bool disableHaptic = false;
    bool sound = false;

    // The start values above, then logs "[BaseDataSO::reset]".
    void reset() override;
};

}  // namespace Morv
