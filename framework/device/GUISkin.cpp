/*
 * Reads the look of the debug widgets from a JSON resource. load starts with the defaults, fills a
 * copy group by group through style and the read overloads, and takes the copy over only when
 * everything was read. A missing or malformed resource is logged, and the caller still gets a
 * usable skin, not a null pointer.
 */
#include "framework/device/GUISkin.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/json/ContentError.h"
#include "platform/json/JsonParse.h"
#include "platform/storage/Resources.h"

namespace Morv {

namespace {

using platform::Json;

// Reads `member` of `style` into `out` when it is there; a value of the wrong kind throws.
void read(const Json& style, const char* member, float& out) {
    // The caller passes a field that already holds its default, so doing nothing here keeps that
    // default.
    if (auto it = style.find(member); it != style.end()) out = it->get<float>();
}
void read(const Json& style, const char* member, int& out) {
    if (auto it = style.find(member); it != style.end()) out = it->get<int>();
}
void read(const Json& style, const char* member, glm::vec4& out) {
    if (auto it = style.find(member); it != style.end()) {
        const auto parts = it->get<std::vector<float>>();
        // Alpha has to be given: [1, 0, 0] throws, and load then rejects the whole skin, not just
        // this colour.
        if (parts.size() != 4) throw std::invalid_argument(std::string(member) + " needs [r, g, b, a]");
        out = {parts[0], parts[1], parts[2], parts[3]};
    }
}
// A group that is absent or not an object reads as an empty one, so "box": 5 keeps the box
// defaults without a warning.
const Json& style(const Json& skin, const char* name) {
    // Static because the function returns a reference, which must outlive the call.
    static const Json none = Json::object();
    auto it = skin.find(name);
    return it != skin.end() && it->is_object() ? *it : none;
}

}  // namespace

std::shared_ptr<const GUISkin> GUISkin::load(std::string_view resourcePath) {
    auto skin = std::make_shared<GUISkin>();
    const std::optional<std::string> text = platform::Resources::loadText(resourcePath);
    if (!text) {
        platform::Log::warning("[GUISkin::load] No skin {0} in the resources: the default look is used",
                               resourcePath);
        return skin;
    }
    try {
        const Json json = platform::parseJson(*text, std::string(resourcePath));
        if (!json.is_object()) throw std::invalid_argument("the skin is not a JSON object");
        // Reading into a copy keeps the result all or nothing: when "fontSize" throws after the
        // box colour was read, the returned skin still has the default box colour.
        GUISkin loaded = *skin;
        const Json& box = style(json, "box");
        const Json& label = style(json, "label");
        read(box, "color", loaded.boxColor);
        read(box, "padding", loaded.boxPadding);
        read(box, "cornerRadius", loaded.boxCornerRadius);
        read(label, "color", loaded.labelColor);
        read(label, "fontSize", loaded.labelFontSize);
        read(label, "lineHeight", loaded.labelLineHeight);
        read(style(json, "warning"), "color", loaded.warningColor);
        *skin = loaded;
    } catch (const std::exception& e) {
        platform::Log::warning("[GUISkin::load] The skin {0} does not read ({1}): the default look is used",
                               resourcePath, e.what());
    }
    return skin;
}

}  // namespace Morv
