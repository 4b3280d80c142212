/*
 * Selects, runs and discards the steps that bring old save text up to date. initialize fills
 * _versionMigrationList from the components of a fresh holder instance, migrate feeds each step
 * the text the previous one returned, and release empties the list and destroys the holder. The
 * calls belong in that order, with one migrate call per file in between.
 */
#include "framework/data/DBMigrationManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "framework/data/MigrationVersion.h"
#include "platform/assets/Instantiator.h"
#include "platform/core/Log.h"
#include "platform/reflection/Reflect.h"
#include "platform/storage/AtomicFile.h"

namespace Morv {

void DBMigrationManager::initialize(int currentDBVersion) {
    // Step names carry three digits, so the stored version is cut to the same form: 1010 becomes
    // 101, which skips V101 and picks V102.
    const int stored = MigrationVersion::threeDigit(currentDBVersion);
    _versionMigrationList.clear();
    if (!_versionTemplate) return;

    platform::SceneObject& holder = platform::Instantiator::instantiate(_versionTemplate);
    _runtimeGeneratedVersionTemplate = &holder;

    // Each step's number is read once, from its name upper-cased, and orders the list too, so a name that
    // selection accepts can never fail in the middle of the sort.
    std::vector<BaseMigration*> steps;
    holder.getComponents(steps);
    std::vector<std::pair<int, BaseMigration*>> picked;
    for (BaseMigration* step : steps) {
        try {
            const int number = MigrationVersion::selectionNumber(step->versionName());
            if (stored < number) picked.emplace_back(number, step);
        } catch (const std::invalid_argument& e) {
            // A name that does not read as a number drops only that step; the remaining ones are
            // still considered.
            platform::Log::info(e.what());
        }
    }
    // Steps with equal numbers keep the order in which getComponents gave them.
    std::stable_sort(picked.begin(), picked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [number, step] : picked) _versionMigrationList.emplace_back(step);
}

std::string DBMigrationManager::migrate(std::string json, const std::string& fileName) {
    platform::Log::info("[DBMigrationManager::migrate] Original Data: '{0}'", json);
    for (const platform::Ref<BaseMigration>& step : _versionMigrationList) {
        json = step->migration(json, fileName);
        platform::Log::info(
            "[DBMigrationManager::migrate] Migrated to Version: '{0}' Filename: '{1}' Json: {2}",
            step->versionName(), fileName, json);
    }
    return json;
}

void DBMigrationManager::release() {
    platform::Log::info("[DBMigrationManager::release] Released.");
    // Emptied before the holder goes, so no entry is left referring to a component of a destroyed
    // object.
    _versionMigrationList.clear();
    platform::Object::destroyImmediate(_runtimeGeneratedVersionTemplate.get());
    _runtimeGeneratedVersionTemplate = {};
}

std::string DBMigrationManager::readAllText(const std::string& path) {
    const platform::FileResult<std::vector<uint8_t>> bytes = platform::AtomicFile::read(path);
    // Turns the failed result into an exception, where SaveFile::readText hands it on as a result.
    if (!bytes) throw std::runtime_error(bytes.error);
    return std::string(bytes.value.begin(), bytes.value.end());
}

struct DBMigrationManagerFields {
    static void describe(platform::TypeBuilder<DBMigrationManager>& type) {
        type.field("_versionTemplate", &DBMigrationManager::_versionTemplate, platform::Access::Private);
    }
};

}  // namespace Morv

GELATOWER_REFLECT(Morv::DBMigrationManager, platform::Component) {
    Morv::DBMigrationManagerFields::describe(type);
}
