/*
 * Turns the JSON text of a template or scene into a Template in two passes: a recursive walk that
 * checks the members and fills ObjectSpecs, then a count of the objects an instance makes. The
 * walk shares one ReadContext, whose pointer grows with each PointerScope, so a failure names the
 * spot being read. Nested templates come from the database, which is handed the same chain, so a
 * cycle is found across files. Component specs point into the JSON, so the document must be inside
 * the Template before the walk starts. The code relies on fail not returning.
 */
#include "platform/assets/TemplateParser.h"

#include <algorithm>

#include "platform/assets/AssetDatabase.h"
#include "platform/json/ContentError.h"
#include "platform/json/JsonParse.h"
#include "platform/reflection/FieldCodec.h"

namespace platform {

namespace {

constexpr std::string_view kObjectMembers[] = {"name",       "tag",      "layer",    "active",   "transform",
                                               "components", "children", "template", "overrides"};
// An override has no "template" or "overrides" of its own: it can change a nested object, not swap
// what that object nests. Children it adds are read as full objects and may nest templates.
constexpr std::string_view kOverrideMembers[] = {"path",   "name",      "tag",        "layer",
                                                 "active", "transform", "components", "children"};

template <size_t N>
std::string listOf(const std::string_view (&names)[N]) {
    std::string out;
    for (std::string_view n : names) out += (out.empty() ? "" : ", ") + std::string(n);
    return out;
}

}  // namespace

TemplateParser::TemplateParser(AssetDatabase& assets, Template& result, std::vector<std::string>& chain)
    : assets_(assets), result_(result), chain_(chain) {
    ctx_.file = result.path_;
    ctx_.assets = &assets;
    // Field checks run without loading: the TemplateRef codec, for one, checks the path and stops
    // before loadTemplate. A field that refers to a template therefore does not pull that file
    // into this parse.
    ctx_.loadAssets = false;
}

std::shared_ptr<Template> TemplateParser::parse(AssetDatabase& assets, const std::string& path,
                                                std::string_view text, bool scene,
                                                std::vector<std::string>& chain) {
    Json document = parseJson(text, path);
    // The document moves into the Template first and is walked there, because
    // ComponentSpec::fields keeps addresses of nodes inside it. Walking the local value and moving
    // it afterwards could leave those pointers dangling.
    auto result = std::make_shared<Template>(path, std::move(document));
    result->scene_ = scene;
    TemplateParser parser(assets, *result, chain);
    const Json& doc = result->document_;
    if (scene) {
        if (!doc.is_object()) parser.ctx_.fail("an object with \"objects\"");
        for (const auto& [key, value] : doc.items())
            if (key != "objects") {
                PointerScope at(parser.ctx_, key);
                parser.ctx_.fail("only the member \"objects\"");
            }
        auto objects = doc.find("objects");
        // A scene without "objects" is accepted and has no roots, so its count stays 0.
        if (objects != doc.end()) {
            PointerScope at(parser.ctx_, "objects");
            if (!objects->is_array()) parser.ctx_.fail("an array of objects");
            for (size_t i = 0; i < objects->size(); ++i) {
                PointerScope item(parser.ctx_, i);
                result->roots_.push_back(parser.parseObject((*objects)[i], false));
            }
        }
    } else {
        result->roots_.push_back(parser.parseObject(doc, false));
    }
    // The count runs over the finished specs and adds up across all roots straight into
    // objectCount_: two roots of three objects each give 6. A template that nests this one later
    // reads that total instead of walking it again.
    std::string at;
    for (const ObjectSpec& root : result->roots_)
        if (!count(root, result->objectCount_, at))
            throw ContentError(path, at,
                               "at most " + std::to_string(kMaxTemplateObjects) +
                                   " objects in one instance, nested templates included (the count passes "
                                   "it here)");
    return result;
}

// Counts depth first and stops at the first entry that passes the cap. With 59,998 objects made,
// an entry nesting a template of 4 brings the sum to 60,002 and is the one reported, by its
// pointer in the outer file.
bool TemplateParser::count(const ObjectSpec& entry, int& made, std::string& at) {
    // Each nested template is within the cap itself, so the sum cannot overflow before the check.
    made += entry.nested ? entry.nested->objectCount() : 1;
    if (made > kMaxTemplateObjects) {
        at = entry.pointer;
        return false;
    }
    for (const ObjectSpec& child : entry.children)
        if (!count(child, made, at)) return false;
    // An override changes objects that the nested count already holds, so just the children it
    // adds are new.
    for (const OverrideSpec& o : entry.overrides)
        for (const ObjectSpec& child : o.changes.children)
            if (!count(child, made, at)) return false;
    return true;
}

ObjectSpec TemplateParser::parseObject(const Json& json, bool isOverride) {
    if (!json.is_object()) ctx_.fail("an object");
    ObjectSpec entry;
    // Taken before the members are read, while the context still points at the object itself; the
    // count reports this pointer later, when the context has moved on.
    entry.pointer = ctx_.pointer;
    parseMembers(json, entry, isOverride);
    return entry;
}

// Fills just the members that are written and leaves the other optionals empty, so that a nesting
// object or an override can tell "not given" from a given value. The members are handled in the
// document's iteration order, so no branch may depend on another having run.
void TemplateParser::parseMembers(const Json& json, ObjectSpec& entry, bool isOverride) {
    for (const auto& [key, value] : json.items()) {
        const bool known = isOverride ? std::ranges::find(kOverrideMembers, key) != std::end(kOverrideMembers)
                                      : std::ranges::find(kObjectMembers, key) != std::end(kObjectMembers);
        // Entered before the check for unknown members, so that the error points at the offending
        // key and not at its object.
        PointerScope at(ctx_, key);
        if (!known)
            ctx_.fail("one of the members " +
                      (isOverride ? listOf(kOverrideMembers) : listOf(kObjectMembers)));
        if (key == "name" || key == "tag") {
            std::string text;
            codec::read(text, value, ctx_);
            (key == "name" ? entry.name : entry.tag) = std::move(text);
        } else if (key == "layer") {
            // A name is checked against the layer settings when the object is built.
            if (value.is_string()) {
                entry.layerName = value.get<std::string>();
                // An empty name is refused because "" in layerName means that no name was given;
                // the layer would be lost without an error.
                if (entry.layerName.empty()) ctx_.fail("a layer from 0 to 31 or a layer name");
            } else {
                int32_t layer = 0;
                codec::read(layer, value, ctx_);
                if (layer < 0 || layer > 31) ctx_.fail("a layer from 0 to 31");
                entry.layer = layer;
            }
        } else if (key == "active") {
            bool active = true;
            codec::read(active, value, ctx_);
            entry.active = active;
        } else if (key == "transform") {
            parseTransform(value, entry);
        } else if (key == "components") {
            if (!value.is_array()) ctx_.fail("an array of components");
            for (size_t i = 0; i < value.size(); ++i) {
                PointerScope item(ctx_, i);
                entry.components.push_back(parseComponent(value[i]));
            }
        } else if (key == "children") {
            if (!value.is_array()) ctx_.fail("an array of objects");
            for (size_t i = 0; i < value.size(); ++i) {
                PointerScope item(ctx_, i);
                entry.children.push_back(parseObject(value[i], false));
            }
        } else if (key == "template") {
            std::string path;
            codec::read(path, value, ctx_);
            AssetDatabase::checkTemplatePath(path, ctx_);
            // Must come before loadTemplate, which would otherwise follow the cycle without end.
            // With A and B in the chain, a "template" of A inside B fails with "A -> B -> A".
            if (std::ranges::find(chain_, path) != chain_.end()) {
                std::string cycle;
                for (const std::string& p : chain_) cycle += p + " -> ";
                ctx_.fail("a template that does not nest itself (" + cycle + path + ")");
            }
            entry.nested = assets_.loadTemplate(path, chain_);
        } else if (key == "overrides") {
            // Asks the JSON and not entry.nested, since "overrides" may be visited before
            // "template" has been handled.
            if (!json.contains("template")) ctx_.fail("overrides only on an object that nests a template");
            if (!value.is_array()) ctx_.fail("an array of overrides");
            for (size_t i = 0; i < value.size(); ++i) {
                PointerScope item(ctx_, i);
                const Json& o = value[i];
                // "path" is checked here because parseMembers accepts the key for an override but
                // does nothing with it. An empty string passes: it names the nested root.
                if (!o.is_object() || !o.contains("path") || !o["path"].is_string())
                    ctx_.fail("an override object with a \"path\" string");
                OverrideSpec override;
                override.path = o["path"].get<std::string>();
                // Overrides bypass parseObject, so the pointer it would record is set here.
                override.changes.pointer = ctx_.pointer;
                parseMembers(o, override.changes, true);
                entry.overrides.push_back(std::move(override));
            }
        }
    }
}

// Each part is set on its own: a transform with only "position" leaves rotation and scale empty,
// not zero or one.
void TemplateParser::parseTransform(const Json& json, ObjectSpec& entry) {
    if (!json.is_object()) ctx_.fail("an object with position, rotation and scale");
    for (const auto& [key, value] : json.items()) {
        PointerScope at(ctx_, key);
        if (key == "position" || key == "scale") {
            glm::vec3 v{};
            codec::read(v, value, ctx_);
            (key == "position" ? entry.position : entry.scale) = v;
        } else if (key == "rotation") {
            glm::quat q{};
            codec::read(q, value, ctx_);
            entry.rotation = q;
        } else {
            ctx_.fail("one of the members position, rotation, scale");
        }
    }
}

// Checks the keys first, then the type, and the fields last, since field names and values can be
// judged only against a known type.
ComponentSpec TemplateParser::parseComponent(const Json& json) {
    if (!json.is_object()) ctx_.fail("a component object with \"type\"");
    ComponentSpec entry;
    for (const auto& [key, value] : json.items()) {
        PointerScope at(ctx_, key);
        if (key != "type" && key != "enabled" && key != "fields")
            ctx_.fail("one of the members type, enabled, fields");
    }
    {
        // The scope is opened even when "type" is missing, so the error points at where it
        // belongs. The block closes it again before "enabled" and "fields" are entered; otherwise
        // their pointers would run through "type".
        PointerScope at(ctx_, "type");
        auto type = json.find("type");
        if (type == json.end() || !type->is_string()) ctx_.fail("a component type name");
        const std::string& name = type->get_ref<const std::string&>();
        entry.type = TypeRegistry::find(name);
        if (!entry.type || entry.type->kind() != TypeKind::Component)
            ctx_.fail("a registered component type (no component type '" + name + "')");
        if (!entry.type->creatable()) ctx_.fail("a concrete component type ('" + name + "' is abstract)");
    }
    if (auto enabled = json.find("enabled"); enabled != json.end()) {
        PointerScope at(ctx_, "enabled");
        bool on = true;
        codec::read(on, *enabled, ctx_);
        entry.enabled = on;
    }
    auto fields = json.find("fields");
    PointerScope at(ctx_, "fields");
    // Recorded inside the "fields" scope, and before the early return, so a component without
    // fields has a pointer too, with a null fields.
    entry.pointer = ctx_.pointer;
    if (fields == json.end()) return entry;
    if (!fields->is_object()) ctx_.fail("an object of field values");
    // Borrowed from the Template's document, so it is valid only while that Template lives and its
    // document stays unchanged.
    entry.fields = &*fields;
    for (const auto& [name, value] : fields->items()) {
        PointerScope field(ctx_, name);
        const FieldInfo* info = entry.type->findField(name);
        if (!info) {
            std::string names;
            for (const FieldInfo* f : entry.type->fields()) names += (names.empty() ? "" : ", ") + f->name();
            ctx_.fail("a field of " + entry.type->name() + " (" + (names.empty() ? "it has none" : names) +
                      ")");
        }
        // The value is checked against the field's type but not kept in converted form; the spec
        // holds the JSON alone.
        info->check(value, ctx_);
    }
    return entry;
}

}  // namespace platform
