#include "framework/data/BaseDatabase.h"

#include <filesystem>

#include "framework/data/SaveFile.h"
#include "platform/core/Log.h"
#include "platform/reflection/Reflect.h"
#include "platform/storage/AsideName.h"
#include "platform/storage/PersistentData.h"

namespace Morv {

using platform::FileResult;
using platform::Log;

void BaseDatabase::awake() {
    // Migration must precede the load, which applies the file text to the assets as it stands.
    // After a migration the load below runs a second time, on the files migrateDB() has just
    // saved.
    if (versionCheck()) migrateDB();
    Log::info("[Database::Awake] Database is working on Device Mode.");
    loadGame();
}

bool BaseDatabase::versionCheck() {
    const int32_t previous = getPreviousVersionNumber();
    if (previous <= 0) {
        Log::info("[Database::versionCheck] First Installation.");
        return false;
    }
    const int32_t current = getDBVersion();
    // Only an older stored version asks for migration: stored 101 with build 102 gives true, while
    // 102 with 102, or 103 with 102, gives false.
    if (previous < current) {
        Log::info("[Database::versionCheck] UPDATE NEEDED! From Version 'v{0}' To Version: 'v{1}' ", previous,
                  current);
        return true;
    }
    // The integer division drops the last three digits, so 101002 is logged as 101.
    Log::info("[Database::versionCheck] Version: '{0}' Version(Major 3 Digits): '{1}'", current,
              current / 1000);
    return false;
}

void BaseDatabase::migrateDB() {
    Log::info("[Database::migrateDB] Migration started.");
    const int32_t previous = getPreviousVersionNumber();
    const int32_t target = getDBVersion();
    DBMigrationManager* manager = _migrationManager.get();
    if (manager) manager->initialize(previous);

    for (size_t i = 0; i < _saveData.size(); ++i) {
        FileResult<> migrated;
        // The steps are the program's own code over stored text, and the folder's status may be refused:
        // what they throw is one file's error like any other.
        try {
            migrated = migrateFile(i, manager);
        } catch (const std::exception& e) {
            migrated = FileResult<>::failed("Database::migrateDB", e.what());
        }
        if (!migrated) Log::error("[Database::migrateDB] Error: " + migrated.error);
    }

    if (manager) manager->release();
    loadGame();
    setDBVersion(target);
    saveGame();
    Log::info("[Database::migrateDB] Total {0} files are updated!", _saveData.size());
}

FileResult<> BaseDatabase::migrateFile(size_t index, DBMigrationManager* manager) {
    constexpr std::string_view kOperation = "Database::migrateDB";
    if (!_saveData[index])
        return FileResult<>::failed(kOperation, "Save asset " + std::to_string(index) + " is missing");
    const std::string className = _saveData[index]->className();
    const std::string folder = SaveFile::folder();
    const std::string path = SaveFile::path(className, static_cast<int>(index));
    Log::info("[Database::migrateDB] persistent data path: " + path);
    if (!std::filesystem::is_directory(folder)) {
        Log::info("[Database::migrateDB] There is no such a directory at {0}", folder);
        return FileResult<>::done();
    }
    const FileResult<std::string> json = SaveFile::readText(path);
    if (!json) return FileResult<>::failed(json);
    if (!manager) return FileResult<>::failed(kOperation, "No migration manager to migrate '" + path + "'");
    return SaveFile::writeText(path, manager->migrate(json.value, className));
}

namespace {

// The next save writes over a file that could not be loaded, so its bytes are copied aside first, the
// way unreadable stored preferences are moved aside: the player's progress can still be recovered by
// hand. An empty file holds nothing to keep. The file itself stays where it is, so the load and the
// files' fate are otherwise unchanged.
void keepCopy(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size == 0) return;
    const std::string aside = platform::asideName(path);
    if (!std::filesystem::copy_file(path, aside, ec))
        Log::warning("[Database::loadGame] Cannot keep a copy of '{0}' at '{1}': {2}", path, aside,
                     ec.message());
    else
        Log::warning("[Database::loadGame] Kept a copy of '{0}' at '{1}' before a save replaces it", path,
                     aside);
}

}  // namespace

void BaseDatabase::loadGame() {
    int loaded = 0;
    for (size_t i = 0; i < _saveData.size(); ++i) {
        if (!_saveData[i]) continue;
        const std::string path = SaveFile::path(_saveData[i]->className(), static_cast<int>(i));
        std::error_code ignored;
        if (!std::filesystem::exists(path, ignored)) continue;
        if (const FileResult<> loadedFile = readSaveFile(*_saveData[i], path); !loadedFile) {
            Log::error("[Database::loadGame] Error: " + loadedFile.error);
            keepCopy(path);
            return;
        }
        ++loaded;
    }
    if (loaded == 0) reset();
}

void BaseDatabase::saveGame() {
    for (size_t i = 0; i < _saveData.size(); ++i) {
        if (!_saveData[i]) continue;
        // A failed write is a warning naming the file, and counted; the next asset is saved all the same,
        // and the asset in memory keeps its values.
        const std::string path = SaveFile::path(_saveData[i]->className(), static_cast<int>(i));
        FileResult<> saved = platform::PersistentData::ensureDirectory(SaveFile::folder());
        if (saved) saved = SaveFile::writeText(path, _saveData[i]->toJson());
        if (!saved) {
            Log::warning("[Database::saveGame] '{0}' was not saved: {1}", path, saved.error);
            ++_failedSaves;
        }
    }
}

void BaseDatabase::reset() {
    for (const auto& asset : _saveData)
        if (asset) asset->reset();
    saveGame();
}

FileResult<> BaseDatabase::applySaveText(BaseDataAsset& asset, const std::string& path,
                                         const std::string& text) {
    try {
        asset.applyJson(text);
    } catch (const std::exception& e) {
        return FileResult<>::failed("Database::applySaveText", "Cannot apply '" + path + "': " + e.what());
    }
    return FileResult<>::done();
}

FileResult<> BaseDatabase::readSaveFile(BaseDataAsset& asset, const std::string& path) {
    const FileResult<std::string> text = SaveFile::readText(path);
    if (!text) return FileResult<>::failed(text);
    return applySaveText(asset, path, text.value);
}

// The registration at the end of the file is outside the class, so it reaches the private members
// through this struct, which the class declares a friend.
struct BaseDatabaseFields {
    static void describe(platform::TypeBuilder<BaseDatabase>& type) {
        type.field("_saveData", &BaseDatabase::_saveData, platform::Access::Private)
            .field("_resetGameAtLaunch", &BaseDatabase::_resetGameAtLaunch, platform::Access::Private)
            .field("_disableDBLoad", &BaseDatabase::_disableDBLoad, platform::Access::Private)
            .field("_migrationManager", &BaseDatabase::_migrationManager, platform::Access::Private);
    }
};

}  // namespace Morv

GELATOWER_REFLECT(Morv::BaseDatabase, platform::Component) {
    Morv::BaseDatabaseFields::describe(type);
}
