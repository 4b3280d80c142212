#pragma once
// TemplateParser: turns the JSON document of a template or scene file into a Template (see Template.h for
// the format and the checks). Used by AssetDatabase; safe on a worker thread.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Template.h"
#include "platform/reflection/FieldContext.h"

namespace platform {

class AssetDatabase;

class TemplateParser {
  public:
    // `chain` holds the template paths being parsed, outermost first, to catch a template nesting itself.
    static std::shared_ptr<Template> parse(AssetDatabase& assets, const std::string& path,
                                           std::string_view text, bool scene,
                                           std::vector<std::string>& chain);

  private:
    TemplateParser(AssetDatabase& assets, Template& result, std::vector<std::string>& chain);

    ObjectSpec parseObject(const Json& json, bool isOverride);
    void parseMembers(const Json& json, ObjectSpec& entry, bool isOverride);
    void parseTransform(const Json& json, ObjectSpec& entry);
    ComponentSpec parseComponent(const Json& json);
    // Adds the objects `entry` makes to `made`; false, with `at` the JSON pointer of the object that
    // passes kMaxTemplateObjects, as soon as the count goes over it.
    static bool count(const ObjectSpec& entry, int& made, std::string& at);

    AssetDatabase& assets_;
    Template& result_;
    std::vector<std::string>& chain_;
    ReadContext ctx_;
};

}  // namespace platform
