#pragma once
// SceneObject: a node of the scene graph with a name, tag, layer, active flag, a Transform and an ordered
// list of components. Root objects belong to a Scene; children belong to their root's scene.
//
// Create objects with SceneObject::create; destroy them with Object::destroy / destroyImmediate.
// activeSelf is the object's own flag; activeInHierarchy is true when it and every ancestor are active.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

namespace platform {

class Transform;

class SceneObject final : public Object {
  public:
    // A new active object in `scene` (default: the active scene), or under `parent` when one is given.
    static SceneObject& create(std::string name = "SceneObject", Transform* parent = nullptr,
                               Scene* scene = nullptr);

    const std::string& name() const override { return name_; }
    // See Object::isDestroying.
    bool isDestroying() const override { return destroying_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    // Physics layer, 0 to 31.
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Calls awake/onEnable or onDisable on the components of every object whose activeInHierarchy changes.
    void setActive(bool active);

    Transform& transform() const { return *transform_; }
    Scene& scene() const;

    // Adds a component. On an object active in the hierarchy, its awake and onEnable run inside the call.
    template <typename T, typename... Args>
    T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        addComponent(std::unique_ptr<Component>(std::move(component)));
        return ref;
    }
    Component& addComponent(std::unique_ptr<Component> component);

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <typename T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <typename T>
    void getComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    }
    // Depth-first in scene order, this object first. Inactive objects are skipped unless includeInactive.
    template <typename T>
    T* getComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        visitDepthFirst(includeInactive, [&](const SceneObject& o) {
            found = o.getComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <typename T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        getComponentsInChildren(out, includeInactive);
        return out;
    }
    // The same, appended to `out`: a list kept between calls allocates nothing once it has grown.
    template <typename T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        visitDepthFirst(includeInactive, [&](const SceneObject& o) {
            o.getComponents(out);
            return true;
        });
    }
    // This object, then each ancestor in turn. Inactive objects are skipped unless includeInactive.
    template <typename T>
    T* getComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* o = this; o; o = o->parentObject())
            if (includeInactive || o->activeInHierarchy_)
                if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }

    SceneObject* parentObject() const;
    int childCount() const;
    SceneObject& childObject(int index) const;

    // Scene-wide look-ups over every loaded scene, the keep-alive area included. Only objects active in the
    // hierarchy and not queued for destruction count.
    static SceneObject* findWithTag(std::string_view tag);
    static std::vector<SceneObject*> findAllWithTag(std::string_view tag);
    template <typename T>
    static T* findObjectOfType() {
        T* found = nullptr;
        visitAllActive([&](const SceneObject& o) {
            found = o.getComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <typename T>
    static std::vector<T*> findObjectsOfType() {
        std::vector<T*> out;
        visitAllActive([&](const SceneObject& o) {
            o.getComponents(out);
            return true;
        });
        return out;
    }

    ~SceneObject() override;

  private:
    friend class Engine;
    friend class Transform;
    friend class Scene;
    SceneObject(std::string name);

    template <typename Visit>
    bool visitDepthFirst(bool includeInactive, Visit&& visit) const;
    template <typename Visit>
    static void visitAllActive(Visit&& visit);

    void refreshActiveInHierarchy(bool parentActive);

    std::string name_;
    std::string tag_;  // empty: untagged
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    bool destroying_ = false;  // queued for destruction or being destroyed; final
    Transform* transform_ = nullptr;
    int sceneHandle_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace platform

namespace platform {

template <typename T>
T* Component::getComponent() const {
    return object_->getComponent<T>();
}

template <typename Visit>
bool SceneObject::visitDepthFirst(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visit(*this)) return false;
    int count = childCount();
    for (int i = 0; i < count; ++i)
        if (!childObject(i).visitDepthFirst(includeInactive, visit)) return false;
    return true;
}

template <typename Visit>
void SceneObject::visitAllActive(Visit&& visit) {
    // An object queued for destruction is skipped (its subtree is queued with it).
    auto live = [&visit](const SceneObject& o) { return o.isDestroying() || visit(o); };
    for (Scene* scene : Scene::loadedScenes())
        for (SceneObject* root : scene->rootObjects())
            if (!root->visitDepthFirst(false, live)) return;
}

}  // namespace platform
