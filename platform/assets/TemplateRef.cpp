/*
 * Reads a template reference from a path or null and writes it back as that path, loading the
 * template only when the context asks for it.
 */
#include "platform/assets/TemplateRef.h"

#include "platform/assets/AssetDatabase.h"

namespace platform {

void codec::Custom<TemplateRef>::read(TemplateRef& out, const Json& in, ReadContext& ctx) {
    if (in.is_null()) {
        out = TemplateRef{};
        return;
    }
    if (!in.is_string()) ctx.fail("a template path or null");
    std::string path = in.get<std::string>();
    if (!ctx.assets) ctx.fail("a template path within an asset database");
    AssetDatabase::checkTemplatePath(path, ctx);
    // In a context that only checks, such as TemplateParser's, asset stays null and the reference
    // tests false.
    TemplateRef ref{path, nullptr};
    if (ctx.loadAssets) ref.asset = ctx.assets->loadTemplate(path);
    out = std::move(ref);
}

Json codec::Custom<TemplateRef>::write(const TemplateRef& value, const WriteContext&) {
    if (value.path.empty()) return nullptr;
    return value.path;
}

}  // namespace platform
