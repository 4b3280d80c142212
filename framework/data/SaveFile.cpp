/*
 * Maps a save asset to its file and carries its JSON text in and out of it. Reading takes the
 * bytes from AtomicFile and passes them to decode, while writing wraps the text as a string record
 * before the file is replaced. Nothing is kept between calls.
 */
#include "framework/data/SaveFile.h"

#include "platform/storage/AtomicFile.h"
#include "platform/storage/NrbfString.h"
#include "platform/storage/PersistentData.h"

namespace Morv {

std::string SaveFile::folder() {
    return platform::PersistentData::path() + "/savedata/";
}

std::string SaveFile::path(std::string_view className, int index) {
    // Class DataSO at index 2 gives "DataSO_2.sdata", so moving an asset within the save list
    // points it at another file.
    return folder() + std::string(className) + "_" + std::to_string(index) + ".sdata";
}

platform::FileResult<std::string> SaveFile::readText(const std::string& path) {
    const platform::FileResult<std::vector<uint8_t>> bytes = platform::AtomicFile::read(path);
    if (!bytes) return platform::FileResult<std::string>::failed(bytes);
    return decode(path, bytes.value);
}

platform::FileResult<std::string> SaveFile::decode(const std::string& path, std::span<const uint8_t> bytes) {
    try {
        return platform::FileResult<std::string>::done(platform::NrbfString::read(bytes));
    } catch (const platform::NrbfError& e) {
        // NrbfError ends here as a failed result, so callers test the result for a bad record and
        // need no catch for it.
        return platform::FileResult<std::string>::failed("SaveFile::decode",
                                                         "Cannot decode '" + path + "': " + e.what());
    }
}

platform::FileResult<> SaveFile::writeText(const std::string& path, std::string_view json) {
    return platform::AtomicFile::replace(path, platform::NrbfString::write(json));
}

}  // namespace Morv
