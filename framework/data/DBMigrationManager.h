#pragma once
// DBMigrationManager: brings the JSON text of save files written by an older build up to date.
//
// One run, driven by the save database at start-up: initialize(storedVersion) instantiates the migration
// holder (_versionTemplate, a template whose root object carries the BaseMigration steps) and picks the
// steps whose version name is above the three-digit form of the stored version, in ascending order;
// migrate(json, className) passes one file's text through every picked step; release() destroys the
// holder. Outside a run the step list is empty and there is no holder instance. A manager without a holder
// runs no steps, so files pass through unchanged.

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/BaseSingleton.h"
#include "framework/data/BaseMigration.h"
#include "platform/assets/TemplateRef.h"
#include "platform/core/Ref.h"

namespace Morv {

class DBMigrationManager : public BaseSingleton<DBMigrationManager> {
  public:
    // Names kept for authoring tools: the version name of a test step, and the folder below the project
    // where step sources are generated. The run-time flow uses neither.
    static constexpr std::string_view TEST_JSON_VERSION_NUMBER = "V100";
    static constexpr std::string_view MIGRATION_CLASSES_PATH = "/Temp/Versions/";

    // `currentDBVersion` is the stored data version. Starts a new step list every time.
    void initialize(int currentDBVersion);
    // Throws what a step throws; the steps before it then have no lasting effect on the text.
    std::string migrate(std::string json, const std::string& fileName);
    void release();

    // The picked steps in the order they run (empty outside a run).
    const std::vector<platform::Ref<BaseMigration>>& versionMigrationList() const {
        return _versionMigrationList;
    }
    // The holder instance of the current run, empty outside a run.
    platform::Ref<platform::SceneObject> runtimeGeneratedVersionTemplate() const {
        return _runtimeGeneratedVersionTemplate;
    }

    // A whole file as UTF-8 text; throws std::runtime_error naming the file when it cannot be read.
    static std::string readAllText(const std::string& path);

  private:
    friend struct DBMigrationManagerFields;

    platform::TemplateRef _versionTemplate;
    std::vector<platform::Ref<BaseMigration>> _versionMigrationList;
    platform::Ref<platform::SceneObject> _runtimeGeneratedVersionTemplate;
};

}  // namespace Morv
