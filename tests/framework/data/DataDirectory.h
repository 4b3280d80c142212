#pragma once
// A fresh persistent data directory for one test: PersistentData points at a new temporary folder while
// the object lives and goes back to its default afterwards.

#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/PersistentData.h"
#include "tests/platform/storage/TempDir.h"

namespace data_test {

class DataDirectory {
  public:
    DataDirectory() { platform::PersistentData::setPath(dir_.path()); }
    ~DataDirectory() { platform::PersistentData::setPath(""); }
    DataDirectory(const DataDirectory&) = delete;
    DataDirectory& operator=(const DataDirectory&) = delete;

    const std::string& path() const { return dir_.path(); }
    // A file below savedata/.
    std::string saveFile(std::string_view name) const { return dir_.file("savedata/" + std::string(name)); }
    std::string put(std::string_view name, std::string_view bytes) const {
        return dir_.put("savedata/" + std::string(name), bytes);
    }
    std::string bytes(std::string_view name) const { return storage_test::readAll(saveFile(name)); }
    // Names in savedata/, sorted.
    std::vector<std::string> files() const { return dir_.list("savedata"); }

  private:
    storage_test::TempDir dir_;
};

}  // namespace data_test
