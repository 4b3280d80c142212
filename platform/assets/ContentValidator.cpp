/*
 * Builds a list of content problems by loading the data assets, then building and destroying each
 * listed template and scene through Instantiator::check, with one local AssetDatabase serving all
 * of them. Each file runs inside attempt, which turns a thrown exception into one line and goes
 * on, so a bad file does not stop the files after it. An assetsDir that is no folder ends the run
 * with a single problem.
 */
#include "platform/assets/ContentValidator.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiator.h"
#include "platform/assets/Template.h"
#include "platform/core/Engine.h"

namespace platform {

std::vector<std::string> validateContent(const std::string& assetsDir) {
    std::vector<std::string> problems;
    auto report = [&](std::string line) {
        // A nested template's fault shows up again in each file that nests it; list it once.
        if (std::find(problems.begin(), problems.end(), line) == problems.end())
            problems.push_back(std::move(line));
    };
    std::error_code ec;
    if (!std::filesystem::is_directory(assetsDir, ec)) {
        report(assetsDir + ": (document): expected an assets folder");
        return problems;
    }
    // Declared before the database, so that it is destroyed after it: locals go in reverse order.
    // It stays null when an engine already exists.
    std::unique_ptr<Engine> scratch;
    if (!Engine::exists()) scratch = std::make_unique<Engine>();
    AssetDatabase assets(assetsDir);
    auto attempt = [&](const std::string& path, auto&& load) {
        try {
            load();
        } catch (const ContentError& e) {
            report(e.what());
        } catch (const std::exception& e) {
            report(path + ": (document): " + e.what());
        }
    };
    for (const std::string& path : assets.list("data")) attempt(path, [&] { assets.loadDataAsset(path); });
    for (const std::string& path : assets.list("templates"))
        attempt(path, [&] { Instantiator::check(*assets.loadTemplate(path), assets); });
    for (const std::string& path : assets.list("scenes"))
        attempt(path, [&] { Instantiator::check(*assets.parseScene(path), assets); });
    return problems;
}

}  // namespace platform
