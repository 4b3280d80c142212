#pragma once
// Database: the game's save database. Its first save asset must be the DataSO, which carries the data
// version: the build's version is the value authored in that asset, the stored one is the "version"
// member of the file DataSO_0.sdata.
//
// Before the start-up sequence runs, the file of a BestScoresSO save asset that cannot be read or applied
// is moved aside to "<file>.unreadable-<UTC time>" with a warning naming both, so the load goes on
// without it and the next save writes a fresh one. The progress and tutorial records keep the load's own
// handling: an unreadable one stops the load with an error and is left as it is.

#include "framework/data/BaseDatabase.h"
#include "game/data/DataSO.h"

class Database : public Morv::BaseDatabase {
  public:
    // _saveData[0] as a DataSO; throws std::logic_error "[Database::getDatabaseSO] DataSO could not be
    // found!" when the list is empty or its first asset is something else. So do the two below.
    Morv::BaseDataAsset& getDatabaseSO() override;
    int32_t getDBVersion() override;
    void setDBVersion(int version) override;
    // The version in DataSO_0.sdata, applied to a fresh record (all zeros) whatever the save list holds.
    // A missing file gives 0; an empty one logs "[Database::getPreviousVersionNumber] file.Length = 0 ";
    // any other failure logs "[Database::getPreviousVersionNumber] Error: " and its description. Both count
    // as a first installation.
    int32_t getPreviousVersionNumber() override;

  protected:
    void awake() override;

  private:
    DataSO& dataSO();
    void setAsideUnreadableBestScores();
};
