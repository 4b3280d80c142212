#pragma once
// Instantiator: turns templates into live objects, and copies live objects.
//
// instantiate builds the whole hierarchy inactive, reads every field (references resolve within the
// template), then activates it, so that awake and onEnable run inside the call for the objects that are
// active. A ContentError (a dangling object path, a data asset that fails to load) leaves the scene graph
// and the asset database as they were: nothing built so far survives, and the data assets the build
// loaded are unloaded again (with onDisable).
// A layer authored by name takes its number from the database's physics settings; a name they do not
// define is logged as one error ("[Instantiator::instantiate] file: pointer/layer: ...") and the object
// keeps its layer (0 unless a nested template set one).
//
// clone copies a live object and its subtree: name, tag, layer, active flags, local placement and every
// registered field of every component. Handles into the copied subtree point at the copies; handles
// outside it keep pointing at the original targets. Every component of the subtree must be of a
// registered class (std::logic_error otherwise, with nothing copied).

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

#include "platform/assets/Template.h"
#include "platform/assets/TemplateRef.h"

namespace platform {

class AssetDatabase;
class Scene;
class SceneObject;
class Transform;

class Instantiator {
  public:
    // Under `parent`, or a root of the active scene; the root keeps its authored local placement.
    static SceneObject& instantiate(const Template& source, Transform* parent = nullptr);
    // Placed at a world position and rotation.
    static SceneObject& instantiate(const Template& source, const glm::vec3& position,
                                    const glm::quat& rotation, Transform* parent = nullptr);
    // A template by asset path or reference, from AssetDatabase::shared().
    static SceneObject& instantiate(std::string_view templatePath, Transform* parent = nullptr);
    static SceneObject& instantiate(const TemplateRef& source, Transform* parent = nullptr);

    // Every root object of a parsed scene, as roots of `into`, built inactive; then `beforeActivation` runs
    // (scene loading unloads the scenes being replaced there) and the roots are activated in order.
    static std::vector<SceneObject*> instantiateScene(const Template& scene, Scene& into,
                                                      AssetDatabase& assets,
                                                      const std::function<void()>& beforeActivation = {});
    // Builds `source` inactive in the active scene and destroys it again: every reference resolved and every
    // data asset loaded from `assets`, no component hook run. Throws the ContentError instantiate would,
    // and one for a layer name that the physics settings do not define. `inspect`, when given, sees the
    // built roots (fields read, still inactive) before they go.
    static void check(const Template& source, AssetDatabase& assets,
                      const std::function<void(const std::vector<SceneObject*>& roots)>& inspect = {});

    // Under `parent`; by default under the original's parent (or a root of the active scene).
    static SceneObject& clone(const SceneObject& original);
    static SceneObject& clone(const SceneObject& original, Transform* parent);
};

}  // namespace platform
