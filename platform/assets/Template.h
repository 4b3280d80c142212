#pragma once
// Template: a parsed template or scene file, ready to instantiate (see Instantiator).
//
// A template file is one object; a scene file is {"objects": [object, ...]}. An object is
//   {"name": "Coin", "layer": "TrackObject", "active": true,
//    "transform": {"position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z]},
//    "components": [{"type": "ClassName", "enabled": true, "fields": {"field": value, ...}}, ...],
//    "children": [object, ...]}
// with every member optional. "layer" is a number from 0 to 31 or a name from "settings/physics.json";
// a name is looked up when the object is built (see Instantiator). An object may instead nest a template,
// {"template": "templates/X.json",
// ...}: its own members then change the nested root (components listed there add to it, or change the
// fields of its first component of that type), and "overrides": [{"path": "A/B", ...}] change the nested
// object at that path the same way (and may add "children").
// Object paths in fields name objects by "/"-separated names from the template's root ("" is the root;
// in a scene the first name picks a root object); fields of a nested template resolve within it,
// overrides within the outer file.
//
// An instance makes at most kMaxTemplateObjects objects, nested templates included; a file that would make
// more is refused at the object where the count passes the cap.
// Parsing checks everything that can be checked without building objects: the JSON, the member types,
// component types and field names, field values, nested templates (a template nesting itself is an error)
// and the files that asset paths name. Errors are ContentError naming the file, the JSON pointer and what
// was expected.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "platform/reflection/TypeInfo.h"

namespace platform {

// Objects one instance of a template or scene may make, nested templates included: 60,000, room for a
// level of about 14,000 cones (each about four objects). The largest shipped level (the stress level,
// 2,000 cones) makes 8,187, the others under 1,000. Each object costs
// memory and, with a collider, physics time every step: 100,000 cones would exhaust the memory of a phone
// (and of the physics library's pools) long before the level ends.
inline constexpr int kMaxTemplateObjects = 60000;

class Template;
struct OverrideSpec;

struct ComponentSpec {
    const TypeInfo* type = nullptr;
    std::optional<bool> enabled;
    const Json* fields = nullptr;  // an object, within the owning template's document
    std::string pointer;           // JSON pointer of "fields"
};

struct ObjectSpec {
    std::optional<std::string> name;
    std::optional<std::string> tag;
    std::optional<int> layer;
    std::string layerName;  // authored by name instead of by number; "" when not
    std::optional<bool> active;
    std::optional<glm::vec3> position;
    std::optional<glm::quat> rotation;
    std::optional<glm::vec3> scale;
    std::vector<ComponentSpec> components;
    std::vector<ObjectSpec> children;
    // A nested template instance: this object's members change the nested root.
    std::shared_ptr<const Template> nested;
    std::vector<OverrideSpec> overrides;
    std::string pointer;
};

struct OverrideSpec {
    std::string path;
    ObjectSpec changes;
};

class Template {
  public:
    Template(std::string path, Json document) : path_(std::move(path)), document_(std::move(document)) {}

    const std::string& path() const { return path_; }
    bool isScene() const { return scene_; }
    // One root for a template; each of a scene's objects.
    const std::vector<ObjectSpec>& roots() const { return roots_; }
    // Objects an instance creates, nested templates included.
    int objectCount() const { return objectCount_; }

  private:
    friend class TemplateParser;
    std::string path_;
    Json document_;
    bool scene_ = false;
    std::vector<ObjectSpec> roots_;
    int objectCount_ = 0;
};

}  // namespace platform
