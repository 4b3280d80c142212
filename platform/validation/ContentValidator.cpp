/*
 * Loads an assets folder file by file and gathers what is wrong with it as lines of text, then
 * words the result as one closing sentence. Faults arrive either as exceptions thrown while
 * loading or building, or as lines returned by a check, and both ways end in the same list. A
 * fault in one file does not stop the files after it from being checked. The list keeps the order
 * in which the checks run, from required files to animator controllers.
 */
#include "platform/validation/ContentValidator.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <new>

#include "platform/animator/AnimatorController.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/ContentCheck.h"
#include "platform/assets/Instantiator.h"
#include "platform/assets/Template.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsSettings.h"

namespace platform {

namespace {
constexpr const char* kPhysicsSettingsPath = "settings/physics.json";
}  // namespace

std::vector<std::string> validateContent(const std::string& assetsDir,
                                         const std::vector<std::string>& requiredFiles,
                                         ContentChecked* checked) {
    ContentChecked looked;
    // With no caller's struct, a local one takes its place, so the code below can write through
    // the pointer without testing it. The reset means an early return leaves zero counts, not old
    // ones.
    if (!checked) checked = &looked;
    *checked = {};
    std::vector<std::string> problems;
    auto report = [&](std::string line) {
        // A nested template's fault shows up again in each file that nests it; list it once.
        if (std::find(problems.begin(), problems.end(), line) == problems.end())
            problems.push_back(std::move(line));
    };
    // With an error code, a path that cannot be examined gives false instead of throwing, and so
    // becomes a problem line.
    std::error_code ec;
    if (!std::filesystem::is_directory(assetsDir, ec)) {
        report(assetsDir + ": (document): expected an assets folder");
        return problems;
    }
    // Declared before the database, so it is destroyed after it. An engine that already exists is
    // used as it is.
    std::unique_ptr<Engine> scratch;
    if (!Engine::exists()) scratch = std::make_unique<Engine>();
    AssetDatabase assets(assetsDir);
    for (const std::string& path : requiredFiles)
        if (!assets.exists(path)) report(path + ": (document): an existing, readable file");
    // A ContentError's text goes in unchanged, while any other exception's text gets the path put
    // in front. Handlers are tried in order, so bad_alloc must stand before its base
    // std::exception, or it would be listed as a fault of the file.
    auto attempt = [&](const std::string& path, auto&& load) {
        try {
            load();
        } catch (const ContentError& e) {
            report(e.what());
        } catch (const std::bad_alloc&) {
            // Out of memory is no fault of the file: the validation cannot go on.
            throw;
        } catch (const std::exception& e) {
            report(path + ": (document): " + e.what());
        }
    };
    auto reportAll = [&](const std::vector<std::string>& lines) {
        for (const std::string& line : lines) report(line);
    };
    // The counts come from these listings, so a file that then fails to load is still counted.
    const std::vector<std::string> dataAssets = assets.list("data");
    const std::vector<std::string> templates = assets.list("templates");
    const std::vector<std::string> scenes = assets.list("scenes");
    const std::vector<std::string> animators = assets.list("animators");
    *checked = {.scenes = scenes.size(),
                .templates = templates.size(),
                .dataAssets = dataAssets.size(),
                .animatorControllers = animators.size(),
                .physicsSettings = assets.exists(kPhysicsSettingsPath)};
    for (const std::string& path : dataAssets)
        attempt(path,
                [&] { reportAll(ContentCheck::checkAsset(path, *assets.loadDataAsset(path), assets)); });
    // The returned callback holds its own copy of the path, but refers to reportAll, so it must
    // not outlive this function.
    auto checkBuilt = [&](const std::string& path) {
        return [&reportAll, path](const std::vector<SceneObject*>& roots) {
            reportAll(ContentCheck::checkObjects(path, roots));
        };
    };
    for (const std::string& path : templates)
        attempt(path, [&] { Instantiator::check(*assets.loadTemplate(path), assets, checkBuilt(path)); });
    for (const std::string& path : scenes)
        attempt(path, [&] { Instantiator::check(*assets.parseScene(path), assets, checkBuilt(path)); });
    // These readers name the file by the path they are given: give the full path, report the asset path.
    const std::string prefix = assets.fullPath("");
    auto reportFileProblems = [&](const std::vector<std::string>& lines) {
        for (const std::string& line : lines)
            report(line.starts_with(prefix) ? line.substr(prefix.size()) : line);
    };
    // Without a settings file the physics layers keep their defaults.
    if (checked->physicsSettings)
        reportFileProblems(validatePhysicsSettingsFile(assets.fullPath(kPhysicsSettingsPath)));
    for (const std::string& path : animators)
        reportFileProblems(validateAnimatorControllerFile(assets.fullPath(path)));
    return problems;
}

std::string describeCheck(const ContentChecked& checked, size_t problems) {
    // Only 1 takes the singular: 0 gives "0 scenes".
    auto count = [](size_t n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    // The "and" belongs before the last item. Without physics settings that is the animator count,
    // as in "5 scenes, 12 templates, 40 data assets and 1 animator controller: 3 problems".
    std::string line = count(checked.scenes, "scene", "scenes") + ", " +
                       count(checked.templates, "template", "templates") + ", " +
                       count(checked.dataAssets, "data asset", "data assets") +
                       (checked.physicsSettings ? ", " : " and ") +
                       count(checked.animatorControllers, "animator controller", "animator controllers");
    if (checked.physicsSettings) line += " and the physics settings";
    return line + ": " + (problems == 0 ? "no problems" : count(problems, "problem", "problems"));
}

}  // namespace platform
