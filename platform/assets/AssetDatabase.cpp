/*
 * Turns asset paths below one root folder into shared objects, reading from disk on a miss and
 * from caches afterwards. A data asset load checks the path, parses the JSON, creates the object
 * by its registered type and reads its fields, which can load further data assets through the same
 * database. Rising serial numbers record the order in which loads finish, and unloading walks them
 * backwards, both at shutdown and when undoing a failed load. Templates sit in a separate cache
 * whose mutex is never held during a parse. Changing the root empties the caches and is refused
 * while a hold is counted.
 */
#include "platform/assets/AssetDatabase.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "platform/assets/Template.h"
#include "platform/assets/TemplateParser.h"
#include "platform/core/Log.h"
#include "platform/json/JsonParse.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/reflection/FieldCodec.h"
#include "platform/reflection/FieldInfo.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/JsonFile.h"
#include "platform/storage/Resources.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
constexpr const char* kPhysicsSettingsPath = "settings/physics.json";
}  // namespace

namespace {

// A data asset field's path: a missing file is reported here, at the reference, rather than as the
// missing file alone.
std::shared_ptr<DataAsset> loadDataAssetField(const std::string& path, ReadContext& ctx) {
    // An asset already in the cache needs no look at the disk. When loadAssets is off nothing is
    // loaded, but the reference must still name an existing file; ctx.assets may then be null, in
    // which case checkPath tests the form alone.
    AssetDatabase::checkPath(path, ctx, !ctx.loadAssets || !ctx.assets->isLoaded(path));
    if (!ctx.loadAssets) return nullptr;
    return ctx.assets->loadDataAsset(path);
}

}  // namespace

AssetDatabase::AssetDatabase(std::string root) : root_(std::move(root)) {
    // Each database registers the same function, which keeps no state and takes its database from
    // the context, so repeating this changes nothing.
    codec::registerDataAssetLoader(&loadDataAssetField);
}

AssetDatabase::~AssetDatabase() {
    // Runs the onDisable hooks while the members they may reach through this database still exist.
    unloadAll();
}

AssetDatabase& AssetDatabase::shared() {
    // Never destroyed: onDisable hooks must not run during static destruction, after services they may
    // use are gone. The app unloads the assets itself when it quits.
    static AssetDatabase* database = new AssetDatabase(Resources::assetsRoot());
    // The root last followed; a change refused during a load is not tried again on every call.
    static std::string followed = Resources::assetsRoot();
    // Compares with the root last followed, not the database's own, so a folder set directly with
    // setRoot stays until Resources::assetsRoot() itself changes.
    if (followed != Resources::assetsRoot()) {
        followed = Resources::assetsRoot();
        database->setRoot(followed);
    }
    return *database;
}

AssetDatabase::RootHold::RootHold(AssetDatabase& database) : database_(&database) {
    // A count rather than a flag, so that overlapping holds keep the root fixed until the last one
    // ends.
    ++database_->rootHolds_;
}

// The source is left null, so its destructor lowers nothing and the count passes over unchanged.
AssetDatabase::RootHold::RootHold(RootHold&& other) noexcept
    : database_(std::exchange(other.database_, nullptr)) {}

AssetDatabase::RootHold& AssetDatabase::RootHold::operator=(RootHold&& other) noexcept {
    if (this != &other) {
        // Gives up the hold this object had before taking the other; otherwise that count would
        // stay raised and setRoot would be refused for good.
        if (database_) --database_->rootHolds_;
        database_ = std::exchange(other.database_, nullptr);
    }
    return *this;
}

AssetDatabase::RootHold::~RootHold() {
    if (database_) --database_->rootHolds_;
}

void AssetDatabase::setRoot(std::string root) {
    if (rootHeld()) {
        Log::error(
            "[AssetDatabase::setRoot] Refused to change the assets folder to '{0}' during a scene "
            "load; it stays '{1}'",
            root, root_);
        return;
    }
    // Comes before the other steps so that onDisable hooks still see the old root, and so that
    // settings or templates a hook reads are dropped afterwards too. References from
    // physicsSettings() end with the reset.
    unloadAll();
    physicsSettings_.reset();
    std::lock_guard lock(templatesMutex_);
    templates_.clear();
    root_ = std::move(root);
}

std::shared_ptr<AssetDatabase> AssetDatabase::parsingCopy() const {
    auto copy = std::make_shared<AssetDatabase>(root_);
    std::lock_guard lock(templatesMutex_);
    // Copies the map but shares the parsed templates, which are const. Later additions on either
    // side stay in that side's own map.
    copy->templates_ = templates_;
    return copy;
}

// Plain joining without a check; the loading functions call checkPath before they get here.
std::string AssetDatabase::fullPath(std::string_view assetPath) const {
    return root_ + "/" + std::string(assetPath);
}

bool AssetDatabase::exists(std::string_view assetPath) const {
    std::error_code ec;
    return fs::is_regular_file(fullPath(assetPath), ec);
}

std::string AssetDatabase::readText(std::string_view assetPath) const {
    // Regular files only: a FIFO in an asset's place must not block the loader.
    const FileResult<std::vector<uint8_t>> bytes = AtomicFile::read(fullPath(assetPath));
    if (!bytes) throw ContentError(std::string(assetPath), "", "an existing, readable file");
    return std::string(bytes.value.begin(), bytes.value.end());
}

std::vector<std::string> AssetDatabase::list(std::string_view folder) const {
    std::vector<std::string> out;
    std::error_code ec;
    fs::path base = fs::path(root_);
    // With the error code an unreadable or missing folder ends the walk instead of throwing, so a
    // missing one gives an empty list.
    for (fs::recursive_directory_iterator it(base / folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json")
            out.push_back(fs::relative(it->path(), base, ec).generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

void AssetDatabase::checkPath(std::string_view path, ReadContext& ctx, bool mustExist) {
    fs::path p(path);
    // Compares whole path elements: "data/../x.json" is refused, while "data/a..b.json" passes.
    bool climbs = std::any_of(p.begin(), p.end(), [](const fs::path& part) { return part == ".."; });
    // A zero byte would end the name early for the system: "data/a.txt", a zero byte, then ".json"
    // has the right extension but would open "data/a.txt".
    if (path.empty() || p.is_absolute() || climbs || path.find('\0') != std::string_view::npos ||
        p.extension() != ".json")
        ctx.fail("a relative \".json\" asset path inside the assets folder (not '" + std::string(path) +
                 "')");
    if (mustExist && ctx.assets && !ctx.assets->exists(path))
        ctx.fail("the path of an existing asset file (no file '" + std::string(path) + "')");
}

void AssetDatabase::checkTemplatePath(std::string_view path, ReadContext& ctx) {
    checkPath(path, ctx, true);
    if (path.starts_with("scenes/"))
        ctx.fail("the path of a template, not of a scene ('" + std::string(path) + "')");
    if (path.starts_with("data/"))
        ctx.fail("the path of a template, not of a data asset ('" + std::string(path) + "')");
}

std::shared_ptr<DataAsset> AssetDatabase::loadDataAsset(std::string_view path) {
    // In a cycle where A refers to B and B back to A, B gets A from here while A's fields are
    // still being read and before its onEnable.
    if (auto it = dataAssets_.find(path); it != dataAssets_.end()) return it->second;
    const uint64_t mark = loadMark();
    std::string file(path);
    ReadContext ctx;
    ctx.file = file;
    ctx.assets = this;
    checkPath(path, ctx, false);
    Json json = parseJson(readText(path), file);
    if (!json.is_object()) ctx.fail("an object with \"type\" and \"fields\"");
    // A misspelt member fails here instead of leaving the fields silently at their defaults.
    for (const auto& [key, value] : json.items())
        if (key != "type" && key != "fields") {
            PointerScope at(ctx, key);
            ctx.fail("only the members type and fields");
        }
    const TypeInfo* type = nullptr;
    {
        // The scope ends with the block, so later failures no longer point at "/type".
        PointerScope at(ctx, "type");
        auto name = json.find("type");
        if (name == json.end() || !name->is_string()) ctx.fail("a data asset type name");
        type = TypeRegistry::find(name->get<std::string>());
        if (!type || type->kind() != TypeKind::DataAsset || !type->creatable())
            ctx.fail("a registered, concrete data asset type (not '" + name->get<std::string>() + "')");
    }
    std::shared_ptr<DataAsset> asset = type->createDataAsset();
    asset->path_ = file;
    // In the cache before its fields are read, so that assets referring to each other share instances.
    dataAssets_.emplace(file, asset);
    try {
        auto fields = json.find("fields");
        PointerScope at(ctx, "fields");
        // A file without "fields" is valid; the asset keeps the values it was created with.
        if (fields != json.end()) {
            if (!fields->is_object()) ctx.fail("an object of field values");
            for (const auto& [name, value] : fields->items()) {
                PointerScope field(ctx, name);
                const FieldInfo* info = type->findField(name);
                if (!info) ctx.fail("a field of " + type->name());
                info->read(TypeInfo::root(*asset), value, ctx);
            }
        }
    } catch (...) {
        // The asset joins loadOrder_ only after its fields are read, so the unloading below would
        // not find it and it has to leave the cache here.
        dataAssets_.erase(file);
        // The assets this one referred to were loaded for it alone.
        unloadLoadedSince(mark);
        throw;
    }
    // The serial is taken after the fields are read, so referenced assets come first. With
    // nextLoad_ at 5, an asset referring to one new asset gets 6 and the other 5.
    loadOrder_.push_back({file, nextLoad_++});
    asset->onEnable();
    return asset;
}

bool AssetDatabase::isLoaded(std::string_view path) const {
    return dataAssets_.find(path) != dataAssets_.end();
}

void AssetDatabase::unloadDataAsset(std::string_view path) {
    auto it = dataAssets_.find(path);
    if (it == dataAssets_.end()) return;
    // Keeps the asset alive through onDisable. It has left both containers by then, so a hook that
    // unloads the same path finds nothing and returns.
    std::shared_ptr<DataAsset> asset = it->second;
    dataAssets_.erase(it);
    std::erase_if(loadOrder_, [&](const Loaded& loaded) { return loaded.path == path; });
    asset->onDisable();
}

void AssetDatabase::unloadAll() {
    unloadLoadedSince(0);
    // Drops what the list does not hold, such as an asset whose fields are still being read; that
    // one gets no onDisable.
    dataAssets_.clear();
}

void AssetDatabase::unloadLoadedSince(uint64_t mark) {
    // Latest first, so that an asset is disabled before the assets it was loaded through. onDisable may
    // unload others, so the list is read afresh each time.
    while (!loadOrder_.empty() && loadOrder_.back().serial >= mark)
        unloadDataAsset(std::string(loadOrder_.back().path));
}

std::vector<std::string> AssetDatabase::loadedDataAssets() const {
    std::vector<std::string> paths;
    paths.reserve(loadOrder_.size());
    for (const Loaded& loaded : loadOrder_) paths.push_back(loaded.path);
    return paths;
}

const PhysicsSettings& AssetDatabase::physicsSettings() {
    if (!physicsSettings_) {
        // Quietly: the content validator and the start-up report a faulty file, and refuse it.
        std::vector<std::string> problems;
        std::optional<PhysicsSettings> loaded;
        if (auto document = readJsonFile(fullPath(kPhysicsSettingsPath), problems))
            loaded = PhysicsSettings::fromJson(nlohmann::json(*document), kPhysicsSettingsPath, problems);
        // The defaults are cached as well, so a file corrected later is not read until setRoot
        // clears them.
        physicsSettings_ = loaded ? std::move(*loaded) : PhysicsSettings();
    }
    return *physicsSettings_;
}

LayerNames AssetDatabase::sharedLayerNames() {
    AssetDatabase& shared = AssetDatabase::shared();
    return {&shared.physicsSettings(), &shared.root()};
}

std::shared_ptr<const Template> AssetDatabase::loadTemplate(std::string_view path) {
    std::vector<std::string> chain;
    return loadTemplate(path, chain);
}

std::shared_ptr<const Template> AssetDatabase::loadTemplate(std::string_view path,
                                                            std::vector<std::string>& chain) {
    {
        // Released before parsing: a nested template may come back into this function, and
        // std::mutex cannot be locked twice by one thread.
        std::lock_guard lock(templatesMutex_);
        if (auto it = templates_.find(path); it != templates_.end()) return it->second;
    }
    std::string file(path);
    ReadContext ctx;
    ctx.file = file;
    checkPath(path, ctx, false);
    std::string text = readText(path);
    chain.push_back(file);
    std::shared_ptr<const Template> parsed;
    try {
        parsed = TemplateParser::parse(*this, file, text, false, chain);
    } catch (...) {
        // Popped on failure as on success, so the caller gets its chain back as it was and the
        // chain lists just the files being parsed.
        chain.pop_back();
        throw;
    }
    chain.pop_back();
    std::lock_guard lock(templatesMutex_);
    // If the path was stored during the parse, emplace keeps that entry and returns it, so callers
    // share one instance.
    return templates_.emplace(file, std::move(parsed)).first->second;
}

std::shared_ptr<const Template> AssetDatabase::parseScene(std::string_view path) {
    std::string file(path);
    ReadContext ctx;
    ctx.file = file;
    checkPath(path, ctx, false);
    std::vector<std::string> chain;
    return TemplateParser::parse(*this, file, readText(path), true, chain);
}

}  // namespace platform
