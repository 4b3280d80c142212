/*
 * Connects the save list to the framework's start-up: it clears an unreadable best-scores file out
 * of the way, then lets the base class carry on. The version methods work on two different
 * sources. getDBVersion() and setDBVersion() use the live first asset, while
 * getPreviousVersionNumber() reads the file into a record of its own, so the stored version can be
 * compared with the build's without either overwriting the other.
 */
#include "game/data/Database.h"

#include <filesystem>
#include <stdexcept>
#include <variant>
#include <vector>

#include "framework/data/SaveFile.h"
#include "game/data/BestScoresSO.h"
#include "platform/core/Log.h"
#include "platform/reflection/Reflect.h"
#include "platform/storage/AsideName.h"
#include "platform/storage/AtomicFile.h"

void Database::awake() {
    // Has to run before the base awake, or the load could meet the bad file and stop.
    setAsideUnreadableBestScores();
    BaseDatabase::awake();
}

void Database::setAsideUnreadableBestScores() {
    for (size_t i = 0; i < saveData().size(); ++i) {
        if (!dynamic_cast<BestScoresSO*>(saveData()[i].get())) continue;
        // The list position is part of the file name: a BestScoresSO at index 2 is looked for in
        // BestScoresSO_2.sdata, so reordering the save list changes which file is checked.
        const std::string path = Morv::SaveFile::path(saveData()[i]->className(), static_cast<int>(i));
        std::error_code ignored;
        // The error_code overload does not throw; a failed query counts as no file, and the entry
        // is skipped.
        if (!std::filesystem::exists(path, ignored)) continue;
        // Read into a scratch record: the asset itself is loaded by the start-up sequence.
        BestScoresSO scratch;
        const platform::FileResult<> read = readSaveFile(scratch, path);
        if (read) continue;
        const std::string aside = platform::asideName(path);
        std::error_code ec;
        // A failed rename is only logged, and the file then stays where it was for the load to
        // meet.
        std::filesystem::rename(path, aside, ec);
        if (!ec)
            platform::Log::warning("[Database::awake] {0}; moved it to '{1}', starting without best scores",
                                   read.error, aside);
        else
            platform::Log::warning("[Database::awake] {0}; cannot move it to '{1}' ({2})", read.error, aside,
                                   ec.message());
    }
}

DataSO& Database::dataSO() {
    // front() on an empty vector is undefined, so emptiness is tested first; the cast then gives
    // null for an asset of another type.
    auto* data = saveData().empty() ? nullptr : dynamic_cast<DataSO*>(saveData().front().get());
    if (!data) throw std::logic_error("[Database::getDatabaseSO] DataSO could not be found!");
    return *data;
}

Morv::BaseDataAsset& Database::getDatabaseSO() {
    return dataSO();
}

int32_t Database::getDBVersion() {
    return dataSO().version;
}

void Database::setDBVersion(int version) {
    dataSO().version = version;
}

int32_t Database::getPreviousVersionNumber() {
    DataSO fresh;
    const std::string path = Morv::SaveFile::path(fresh.className(), 0);
    std::error_code ignored;
    if (std::filesystem::exists(path, ignored)) {
        using platform::FileResult;
        FileResult<> read = FileResult<>::done();
        // Each step runs only if the one before succeeded: read, non-empty, decode, apply. An
        // empty file leaves the result at done, so it is logged once as empty and not again as an
        // error.
        if (const FileResult<std::vector<uint8_t>> bytes = platform::AtomicFile::read(path); !bytes)
            read = FileResult<>::failed(bytes);
        else if (bytes.value.empty())
            platform::Log::info("[Database::getPreviousVersionNumber] file.Length = 0 ");
        else if (const FileResult<std::string> text = Morv::SaveFile::decode(path, bytes.value); !text)
            read = FileResult<>::failed(text);
        else
            read = applySaveText(fresh, path, text.value);
        if (!read) platform::Log::info("[Database::getPreviousVersionNumber] Error: " + read.error);
    }
    return std::get<int32_t>(platform::FieldValue(fresh["version"]));
}

GELATOWER_REFLECT(Database, Morv::BaseDatabase) {}
