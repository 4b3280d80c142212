#pragma once
// BaseDatabase: the save database. It owns the authored, ordered list of save assets (_saveData); the
// asset at position i lives in the file SaveFile::path(its class name, i). While the game runs the assets
// in memory are the truth; the files change only in saveGame(), reset() and migrateDB().
//
// Start-up, the creation step (awake) of the database's object, with its fields authored:
//   1. versionCheck(); when it asks for one, migrateDB();
//   2. logs "[Database::Awake] Database is working on Device Mode.";
//   3. loadGame().
// The creation step replaces that of SingletonDontDestroy: it neither registers the instance nor moves
// the object into the keep-alive area; instance() finds the database by search on first use.
//
// Every file write is an atomic replace (SaveFile), so a crash mid-save keeps the old file whole.
// Subclasses name the asset that carries the data version and read back the stored version.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/SingletonDontDestroy.h"
#include "framework/data/BaseDataAsset.h"
#include "framework/data/DBMigrationManager.h"
#include "platform/core/Ref.h"
#include "platform/storage/FileResult.h"

namespace Morv {

class BaseDatabase : public SingletonDontDestroy<BaseDatabase> {
  public:
    // The save assets in order; an asset's position is its file index.
    const std::vector<std::shared_ptr<BaseDataAsset>>& saveData() const { return _saveData; }
    // Authored switches that the start-up sequence does not consult.
    bool resetGameAtLaunch() const { return _resetGameAtLaunch; }
    bool disableDBLoad() const { return _disableDBLoad; }
    DBMigrationManager* migrationManager() const { return _migrationManager.get(); }

    // Resets every save asset in list order, then saveGame().
    void reset();
    // Writes every save asset to its file, creating the folder when needed. A failure for one asset is a
    // warning naming the file, counted in failedSaves(), and the next asset is saved.
    void saveGame();
    // The asset saves that failed since the database was made: what tells the player (SaveFailedNotice)
    // that progress is not being kept.
    int failedSaves() const { return _failedSaves; }
    // Reads every existing file into its asset and counts them; resets everything when none was read. A
    // file that cannot be read, decoded or applied stops the load with an error line naming it: assets
    // loaded before keep their loaded values, the rest keep theirs, nothing is reset. Since the next save
    // replaces that file, a non-empty one is first copied to "<file>.unreadable-<UTC time>" with a warning.
    void loadGame();
    // Passes every save file through the migration manager and writes the result back; an error in one
    // file is logged and leaves that file as it was. Then loads, stores the build's version and saves.
    void migrateDB();
    // True when the stored data version is above 0 and below the build's.
    bool versionCheck();

    // The asset that carries the data version. Throws std::logic_error when there is none.
    virtual BaseDataAsset& getDatabaseSO() = 0;
    // The build's data version, and storing a new one in that asset.
    virtual int32_t getDBVersion() = 0;
    virtual void setDBVersion(int version) = 0;
    // The stored data version, read from the file without touching the save assets; 0 or less for a
    // first installation. Never throws.
    virtual int32_t getPreviousVersionNumber() = 0;

  protected:
    void awake() override;

    // Applies the JSON text of the file at `path` to `asset`; a bad text is a failure naming the file,
    // and leaves the asset as it was.
    static platform::FileResult<> applySaveText(BaseDataAsset& asset, const std::string& path,
                                                const std::string& text);
    // Reads the save file at `path` (SaveFile::readText) and applies it to `asset`.
    static platform::FileResult<> readSaveFile(BaseDataAsset& asset, const std::string& path);

  private:
    // One asset's step of migrateDB: its file through the migration manager and back; done, with an
    // information line, when there is no save folder.
    platform::FileResult<> migrateFile(size_t index, DBMigrationManager* manager);

    friend struct BaseDatabaseFields;

    std::vector<std::shared_ptr<BaseDataAsset>> _saveData;
    bool _resetGameAtLaunch = false;
    bool _disableDBLoad = false;
    platform::Ref<DBMigrationManager> _migrationManager;
    int _failedSaves = 0;
};

}  // namespace Morv
