#pragma once
// GameStateSO: a data asset without fields. Its file, when listed for saving, holds "{}". It resets
// itself when it is unloaded.

#include "framework/data/BaseDataAsset.h"

class GameStateSO : public Morv::BaseDataAsset {
  public:
    // Nothing to put back.
    void reset() override;

  protected:
    // Unloading calls reset().
    void onDisable() override;
};
