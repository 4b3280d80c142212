#pragma once
// Database: the game's save database. Its first save asset must be the DataSO, which carries the data
// version: the build's version is the value authored in that asset, the stored one is the "version"
// member of the file DataSO_0.sdata.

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

  private:
    DataSO& dataSO();
};
