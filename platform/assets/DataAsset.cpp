/*
 * Reads and writes an asset's fields through reflection: the methods find FieldInfo entries of the
 * object's dynamic class and hand them the address from TypeInfo::root, so a subclass needs no
 * access code of its own. Bulk calls pass over fields that are not saved, while calls by name
 * reject them. Errors about a value name path_ as their file, or a text with the class name when
 * the path is empty.
 */
#include "platform/assets/DataAsset.h"

#include <stdexcept>

#include "platform/assets/AssetDatabase.h"
#include "platform/json/ContentError.h"
#include "platform/json/JsonParse.h"
#include "platform/reflection/TypeInfo.h"

namespace platform {

namespace {

// An unsaved field is treated like a missing one and gives the same error; `operation` puts the
// name of the public caller into it.
const FieldInfo& savedField(const DataAsset& asset, std::string_view name, const char* operation) {
    const FieldInfo* field = asset.type().findField(name);
    if (!field || !field->saved())
        throw std::logic_error(std::string("[DataAsset::") + operation + "] " + asset.type().name() +
                               " has no field '" + std::string(name) + "'");
    return *field;
}

}  // namespace

const TypeInfo& DataAsset::type() const {
    return TypeRegistry::of(*this);
}

std::string DataAsset::toJson() const {
    Json out = Json::object();
    WriteContext ctx;
    for (const FieldInfo* field : type().fields())
        if (field->saved()) out[field->name()] = field->write(TypeInfo::root(*this), ctx);
    return out.dump();
}

void DataAsset::applyJson(std::string_view text) {
    ReadContext ctx;
    ctx.file = path_.empty() ? "JSON text of " + type().name() : path_;
    ctx.assets = &AssetDatabase::shared();
    Json json = parseJson(text, ctx.file);
    if (!json.is_object()) ctx.fail("a JSON object");
    // Check every member first, so that a bad one leaves the asset as it was.
    ctx.loadAssets = false;
    for (const auto& [name, value] : json.items()) {
        const FieldInfo* field = type().findField(name);
        if (!field || !field->saved()) continue;
        PointerScope at(ctx, name);
        field->check(value, ctx);
    }
    // Values are stored only from here on. In a single pass, {"a": 1, "b": "x"} would already have
    // stored a when b failed its check.
    ctx.loadAssets = true;
    for (const auto& [name, value] : json.items()) {
        const FieldInfo* field = type().findField(name);
        if (!field || !field->saved()) continue;
        PointerScope at(ctx, name);
        field->read(TypeInfo::root(*this), value, ctx);
    }
}

FieldValue DataAsset::getField(std::string_view name) const {
    return savedField(*this, name, "getField").get(TypeInfo::root(*this));
}

void DataAsset::setField(std::string_view name, const FieldValue& value) {
    const FieldInfo& field = savedField(*this, name, "setField");
    ReadContext ctx;
    ctx.file = path_.empty() ? type().name() : path_;
    ctx.pointer = "/" + field.name();
    ctx.assets = &AssetDatabase::shared();
    try {
        field.set(TypeInfo::root(*this), value, ctx);
    } catch (const std::invalid_argument& e) {
        // Only std::invalid_argument is reworded here, to name the class and field; a ContentError
        // passes through with the pointer set above.
        throw std::logic_error("[DataAsset::setField] " + type().name() + "." + field.name() + " " +
                               e.what());
    }
}

}  // namespace platform
