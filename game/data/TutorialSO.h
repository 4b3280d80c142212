#pragma once
// TutorialSO: which tutorials the player has been through, a save asset of its own beside the progress
// record (the database lists it second, so it lives in TutorialSO_1.sdata). Reset: nothing seen yet.

#include "framework/data/BaseDataAsset.h"

class TutorialSO : public Morv::BaseDataAsset {
  public:
    // The swipe tutorial of the first level was dismissed by the player's first touch.
    bool swipeTutorialSeen = false;

    ~TutorialSO() override;
    void reset() override;
};
