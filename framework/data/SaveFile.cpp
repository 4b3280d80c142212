/*
 * Maps save assets to file paths and moves their JSON text in and out of string records on disk.
 * Reading fetches the bytes and hands them to decode, which also works alone on bytes already in
 * memory. Writing encodes the text and then replaces the file.
 */
#include "framework/data/SaveFile.h"

#include <stdexcept>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/NrbfString.h"
#include "platform/storage/PersistentData.h"

namespace Morv {

std::string SaveFile::folder() {
    return platform::PersistentData::path() + "/savedata/";
}

// The index is not padded: DataSO at 3 gives DataSO_3.sdata.
std::string SaveFile::path(std::string_view className, int index) {
    return folder() + std::string(className) + "_" + std::to_string(index) + ".sdata";
}

std::string SaveFile::readText(const std::string& path) {
    std::string error;
    const auto bytes = platform::AtomicFile::read(path, &error);
    if (!bytes) throw std::runtime_error(error);
    return decode(path, *bytes);
}

std::string SaveFile::decode(const std::string& path, std::span<const uint8_t> bytes) {
    try {
        return platform::NrbfString::read(bytes);
    } catch (const platform::NrbfError& e) {
        throw std::runtime_error("Cannot decode '" + path + "': " + e.what());
    }
}

void SaveFile::writeText(const std::string& path, std::string_view json) {
    std::string error;
    // The record is built before replace is entered, so an exception while encoding leaves the
    // file untouched.
    if (!platform::AtomicFile::replace(path, platform::NrbfString::write(json), &error))
        throw std::runtime_error(error);
}

}  // namespace Morv
