#pragma once
// TemplateRef: a reference to a template asset, written in content as its asset path
// ("templates/Coin.json"). Reading it inside instantiation loads (or reuses) the parsed template.

#include <memory>
#include <string>

namespace platform {

class Template;

struct TemplateRef {
    std::string path;
    std::shared_ptr<const Template> asset;

    explicit operator bool() const { return asset != nullptr; }
    bool operator==(const TemplateRef& other) const { return path == other.path; }
};

}  // namespace platform
