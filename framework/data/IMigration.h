#pragma once
// One migration step of the save data: takes the JSON text of one save file and returns the migrated text.

#include <string>

namespace Morv {

class IMigration {
  public:
    virtual ~IMigration() = default;
    // `fileName` is the full class name of the save asset whose file is migrated ("DataSO"), not the name
    // of the file. Every selected step sees every save file, so a step returns the text unchanged for the
    // classes it does not concern.
    virtual std::string migration(const std::string& json, const std::string& fileName) = 0;
};

}  // namespace Morv
