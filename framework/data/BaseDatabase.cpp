#include "framework/data/BaseDatabase.h"

#include <filesystem>
#include <stdexcept>

#include "framework/data/SaveFile.h"
#include "platform/core/Log.h"
#include "platform/reflection/Reflect.h"
#include "platform/storage/AsideName.h"
#include "platform/storage/PersistentData.h"

namespace Morv {

using platform::Log;

void BaseDatabase::awake() {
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
    if (previous < current) {
        Log::info("[Database::versionCheck] UPDATE NEEDED! From Version 'v{0}' To Version: 'v{1}' ", previous,
                  current);
        return true;
    }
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
        try {
            if (!_saveData[i]) throw std::runtime_error("Save asset " + std::to_string(i) + " is missing");
            const std::string className = _saveData[i]->className();
            const std::string folder = SaveFile::folder();
            const std::string path = SaveFile::path(className, static_cast<int>(i));
            Log::info("[Database::migrateDB] persistent data path: " + path);
            if (!std::filesystem::is_directory(folder)) {
                Log::info("[Database::migrateDB] There is no such a directory at {0}", folder);
                continue;
            }
            const std::string json = SaveFile::readText(path);
            if (!manager) throw std::runtime_error("No migration manager to migrate '" + path + "'");
            SaveFile::writeText(path, manager->migrate(json, className));
        } catch (const std::exception& e) {
            Log::error("[Database::migrateDB] Error: " + std::string(e.what()));
        }
    }

    if (manager) manager->release();
    loadGame();
    setDBVersion(target);
    saveGame();
    Log::info("[Database::migrateDB] Total {0} files are updated!", _saveData.size());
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
        try {
            applySaveText(*_saveData[i], path, SaveFile::readText(path));
        } catch (const std::exception& e) {
            Log::error("[Database::loadGame] Error: " + std::string(e.what()));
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
        std::string error;
        if (!platform::PersistentData::ensureDirectory(SaveFile::folder(), &error)) {
            Log::warning("[Database::saveGame] '{0}' was not saved: {1}", path, error);
            ++_failedSaves;
            continue;
        }
        try {
            SaveFile::writeText(path, _saveData[i]->toJson());
        } catch (const std::exception& e) {
            Log::warning("[Database::saveGame] '{0}' was not saved: {1}", path, e.what());
            ++_failedSaves;
        }
    }
}

void BaseDatabase::reset() {
    for (const auto& asset : _saveData)
        if (asset) asset->reset();
    saveGame();
}

void BaseDatabase::applySaveText(BaseDataAsset& asset, const std::string& path, const std::string& text) {
    try {
        asset.applyJson(text);
    } catch (const std::exception& e) {
        throw std::runtime_error("Cannot apply '" + path + "': " + e.what());
    }
}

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
