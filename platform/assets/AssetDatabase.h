#pragma once
// AssetDatabase: authored content below one assets folder, by asset path. An asset path is relative to
// that folder, uses "/" and names the file with its extension ("data/Levels/Level1.json",
// "templates/Coin.json"); absolute paths and ".." are refused so that content cannot reach outside.
//
// Data assets: one shared instance per path, loaded on first use (fields read, then onEnable) and kept
// until unloaded (onDisable). A data asset file is {"type": "ClassName", "fields": {...}}; every field of
// the class may be authored, public or not. Main thread only.
// Templates: parsed once per path and shared. A worker thread parses on a parsingCopy() of its own, never
// on a database the main thread uses.
// Physics layer names: those of "settings/physics.json" in the folder (physicsSettings()).
// The root stays fixed while a RootHold is alive (a scene load holds one from its start to its end):
// setRoot then logs an error and changes nothing.
// shared() is the game's database; its folder follows Resources::assetsRoot() (a change refused during a
// load stays refused). It lives until the process ends without being destroyed; unloadAll() disables its
// assets.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/core/TypeName.h"
#include "platform/json/ContentError.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/reflection/FieldContext.h"

namespace platform {

class Template;

class AssetDatabase {
  public:
    explicit AssetDatabase(std::string root);
    ~AssetDatabase();
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    static AssetDatabase& shared();

    // Keeps the root fixed while alive. Must not outlive its database; main thread only.
    class RootHold {
      public:
        RootHold() = default;
        explicit RootHold(AssetDatabase& database);
        RootHold(RootHold&& other) noexcept;
        RootHold& operator=(RootHold&& other) noexcept;
        ~RootHold();

      private:
        AssetDatabase* database_ = nullptr;
    };
    RootHold holdRoot() { return RootHold(*this); }
    bool rootHeld() const { return rootHolds_ > 0; }

    const std::string& root() const { return root_; }
    // Unloads every data asset and forgets every template and the layer names, then uses `root`. Refused,
    // with an error logged, while the root is held.
    void setRoot(std::string root);

    // A database of the same root holding the templates parsed so far and no data asset: what a worker
    // thread parses with, so that it shares nothing the main thread changes.
    std::shared_ptr<AssetDatabase> parsingCopy() const;

    std::string fullPath(std::string_view assetPath) const;
    bool exists(std::string_view assetPath) const;
    // The file's text; ContentError naming the path when it is missing or unreadable.
    std::string readText(std::string_view assetPath) const;
    // Asset paths of every ".json" file below `folder` ("data", "scenes"), recursively, sorted by path.
    std::vector<std::string> list(std::string_view folder) const;
    // Fails `ctx` for a path that is not a relative ".json" path inside the folder, or (with mustExist)
    // names no file.
    static void checkPath(std::string_view path, ReadContext& ctx, bool mustExist);
    // As checkPath with mustExist, for a reference to a template: a scene ("scenes/...") or a data asset
    // ("data/...") fails `ctx` at the reference, rather than failing later as a template that is not one.
    static void checkTemplatePath(std::string_view path, ReadContext& ctx);

    // Throws ContentError for a missing or malformed file, an unknown or non-data-asset type, an unknown
    // field or a value of the wrong type; nothing stays loaded from a failed load.
    std::shared_ptr<DataAsset> loadDataAsset(std::string_view path);
    // As loadDataAsset, and a ContentError when the asset is not a T.
    template <typename T>
    std::shared_ptr<T> load(std::string_view path) {
        auto typed = std::dynamic_pointer_cast<T>(loadDataAsset(path));
        if (!typed) throw ContentError(std::string(path), "/type", "a " + typeName<T>() + " data asset");
        return typed;
    }
    bool isLoaded(std::string_view path) const;
    void unloadDataAsset(std::string_view path);
    void unloadAll();
    // Paths of the loaded data assets, in load order.
    std::vector<std::string> loadedDataAssets() const;
    // A mark of the loads so far; unloadLoadedSince(mark) unloads, latest first, every data asset loaded
    // after it was taken, so that a failed build leaves no asset behind.
    uint64_t loadMark() const { return nextLoad_; }
    void unloadLoadedSince(uint64_t mark);

    // The physics layers of "settings/physics.json", read on first use; the defaults (only "Default")
    // when the file is missing or faulty. Nothing is logged: validateContent and the start-up report a
    // faulty file.
    const PhysicsSettings& physicsSettings();
    // The shared database's physics settings as the layer names Physics::layer resolves
    // (Physics::setLayerNames(&AssetDatabase::sharedLayerNames)).
    static LayerNames sharedLayerNames();

    // A template file, parsed with its nested templates. Throws ContentError (see Template.h).
    std::shared_ptr<const Template> loadTemplate(std::string_view path);
    // A scene file, parsed afresh each time (scenes are not shared).
    std::shared_ptr<const Template> parseScene(std::string_view path);

  private:
    friend class TemplateParser;
    std::shared_ptr<const Template> loadTemplate(std::string_view path, std::vector<std::string>& chain);

    struct Loaded {
        std::string path;
        uint64_t serial;
    };

    std::string root_;
    int rootHolds_ = 0;
    std::map<std::string, std::shared_ptr<DataAsset>, std::less<>> dataAssets_;
    std::vector<Loaded> loadOrder_;
    uint64_t nextLoad_ = 0;
    std::optional<PhysicsSettings> physicsSettings_;
    mutable std::mutex templatesMutex_;
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates_;
};

}  // namespace platform
