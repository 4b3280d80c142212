/*
 * Keeps the registered component and data asset checks in two process-wide lists, runs them over
 * built objects or one asset, and turns each problem into a line of text. Registration appends to
 * a list through its accessor; a check whose class does not match the object it is given returns
 * nothing. A problem does not stop the run: the lines are collected and handed to the caller.
 */
#include "platform/assets/ContentCheck.h"

#include "platform/core/SceneObject.h"

namespace platform {

std::string ContentCheck::objectPath(const SceneObject& object) {
    std::string path = object.name();
    // Climbing from the object, each parent goes in front: "Road 2", "Roads/Road 2",
    // "Level/Roads/Road 2".
    for (const SceneObject* o = object.parentObject(); o; o = o->parentObject())
        path = o->name() + "/" + path;
    return path;
}

std::vector<ContentCheck::ComponentCheck>& ContentCheck::componentChecks() {
    // Created on first use, so a check registered during static initialisation finds the list
    // ready, whatever order the source files are initialised in.
    static std::vector<ComponentCheck> checks;
    return checks;
}

std::vector<ContentCheck::AssetCheck>& ContentCheck::assetChecks() {
    static std::vector<AssetCheck> checks;
    return checks;
}

std::vector<std::string> ContentCheck::checkObjects(const std::string& file,
                                                    const std::vector<SceneObject*>& roots) {
    std::vector<std::string> lines;
    if (componentChecks().empty()) return lines;
    for (const SceneObject* root : roots) {
        std::vector<const SceneObject*> pending{root};
        while (!pending.empty()) {
            const SceneObject* object = pending.back();
            pending.pop_back();
            for (const auto& component : object->components())
                for (const auto& check : componentChecks())
                    if (auto problem = check(*component))
                        lines.push_back(file + ": object " + objectPath(*object) + ": " + problem->expected);
            // Children pushed last first, so they are visited in order.
            for (int i = object->childCount() - 1; i >= 0; --i) pending.push_back(&object->childObject(i));
        }
    }
    return lines;
}

std::vector<std::string> ContentCheck::checkAsset(const std::string& file, const DataAsset& asset,
                                                  AssetDatabase& assets) {
    std::vector<std::string> lines;
    for (const auto& check : assetChecks())
        if (auto problem = check(asset, assets))
            lines.push_back(file + ": " + (problem->where.empty() ? "(document)" : problem->where) + ": " +
                            problem->expected);
    return lines;
}

}  // namespace platform
