#pragma once
// TemplateRef: a reference to a template asset, written in content as its asset path
// ("templates/Coin.json"). Reading it inside instantiation loads (or reuses) the parsed template.

#include <memory>
#include <string>

#include "platform/json/Json.h"
#include "platform/reflection/CustomCodec.h"
#include "platform/reflection/FieldContext.h"

namespace platform {

class Template;

struct TemplateRef {
    std::string path;
    std::shared_ptr<const Template> asset;

    explicit operator bool() const { return asset != nullptr; }
    bool operator==(const TemplateRef& other) const { return path == other.path; }
};

// As a reflected field: the template's path, checked (an existing template of the assets folder, not a
// scene or a data asset) and, when the context loads assets, loaded; null for none.
template <>
struct codec::Custom<TemplateRef> {
    static void read(TemplateRef& out, const Json& in, ReadContext& ctx);
    static Json write(const TemplateRef& value, const WriteContext& ctx);
};

}  // namespace platform
