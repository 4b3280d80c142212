#pragma once
// DataSO: the game's progress record. The first save asset of the database is one; it adds nothing to
// the framework's record.

#include "framework/data/BaseDataSO.h"

class DataSO : public Morv::BaseDataSO {
  public:
    DataSO() = default;
    // Defined in DataSO.cpp, so that every user of the class links in its registration there.
    ~DataSO() override;
};
