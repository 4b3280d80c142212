/*
 * Builds scene nodes and carries active-state changes through the tree, running component hooks on
 * the way. Creation, setActive and addComponent all rely on the cached activeInHierarchy_ flag,
 * which refreshActiveInHierarchy derives from the parent's flag before it recurses into the
 * children. Hooks may call back into these methods, so the loops go by index and test the flags
 * again as they proceed.
 */
#include "platform/core/SceneObject.h"

#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/GuardedCall.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace platform {

// The Transform is wired by hand and becomes the first component. Marking it awoken keeps
// refreshActiveInHierarchy from calling its awake.
SceneObject::SceneObject(std::string name) : name_(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    transform->object_ = this;
    transform->transform_ = transform.get();
    transform->awoken_ = true;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

SceneObject::~SceneObject() = default;

// A given `parent` takes precedence: `scene` is then ignored.
SceneObject& SceneObject::create(std::string name, Transform* parent, Scene* scene) {
    Engine& engine = Engine::current();
    if (parent && parent->sceneObject().destroyed_)
        throw std::logic_error("[SceneObject::create] The parent '" + parent->name() +
                               "' has been destroyed");
    auto* object = new SceneObject(std::move(name));
    // The object is linked first, then refreshed from its initial inactive state. A root counts as
    // having an active parent; under an inactive parent the flag stays false.
    if (parent) {
        object->transform_->attach(parent, parent->childCount());
        object->refreshActiveInHierarchy(parent->sceneObject().activeInHierarchy_);
    } else {
        engine.addRoot(scene ? *scene : engine.activeScene(), *object);
        object->refreshActiveInHierarchy(true);
    }
    // A child made under an object queued for destruction goes with it.
    if (parent && parent->sceneObject().isDestroying()) engine.markDestroying(*object);
    return *object;
}

void SceneObject::setLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw std::logic_error("[SceneObject::setLayer] Layer " + std::to_string(layer) +
                               " is outside 0..31");
    layer_ = layer;
}

// Only the root's sceneHandle_ is read, so a child's own handle need not be current.
Scene& SceneObject::scene() const {
    const SceneObject* root = &transform_->root().sceneObject();
    Scene* scene = Engine::current().sceneByHandle(root->sceneHandle_);
    if (!scene) throw std::logic_error("[SceneObject::scene] '" + name_ + "' belongs to no loaded scene");
    return *scene;
}

SceneObject* SceneObject::parentObject() const {
    Transform* parent = transform_->parent();
    return parent ? &parent->sceneObject() : nullptr;
}

int SceneObject::childCount() const {
    return transform_->childCount();
}
SceneObject& SceneObject::childObject(int index) const {
    return transform_->child(index).sceneObject();
}

// Under an inactive parent only activeSelf_ changes: the refresh computes false again and returns
// without running hooks.
void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    SceneObject* parent = parentObject();
    refreshActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
}

Component& SceneObject::addComponent(std::unique_ptr<Component> component) {
    if (!component) throw std::logic_error("[SceneObject::addComponent] The component is null");
    if (destroyed_) throw std::logic_error("[SceneObject::addComponent] '" + name_ + "' has been destroyed");
    if (component->object_)
        throw std::logic_error("[SceneObject::addComponent] The component already belongs to '" +
                               component->object_->name() + "'");
    // The reference survives growth of components_, because the vector holds pointers and the
    // component itself does not move.
    Component& c = *component;
    c.object_ = this;
    c.transform_ = transform_;
    if (isDestroying()) Engine::current().markDestroying(c);
    components_.push_back(std::move(component));
    // On an inactive object awoken_ stays false, and the first activation runs awake instead.
    if (activeInHierarchy_) {
        Engine& engine = Engine::current();
        // Set before the call, so that a reactivation from inside awake does not run awake twice.
        c.awoken_ = true;
        guardedCall(c, "awake", [&] { c.awake(); });
        if (!c.destroyed_ && c.enabled_ && activeInHierarchy_) engine.componentBecameActive(c);
    }
    return c;
}

void SceneObject::refreshActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_ && !destroyed_;
    // Children depend on this flag and their own, so an unchanged result ends the descent here.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    Engine& engine = Engine::current();
    if (now) {
        // Components added by an awake or onEnable below are handled by addComponent itself.
        size_t count = components_.size();
        for (size_t i = 0; i < count && i < components_.size(); ++i) {
            Component& c = *components_[i];
            if (c.destroyed_ || !c.callbacks_) continue;
            if (!c.awoken_) {
                c.awoken_ = true;
                guardedCall(c, "awake", [&] { c.awake(); });
            }
            if (!activeInHierarchy_) return;  // an awake deactivated this object again
            // A nested reactivation may already have made the component live; the live_ test
            // avoids activating it twice.
            if (!c.destroyed_ && c.enabled_ && !c.live_) engine.componentBecameActive(c);
        }
    } else {
        engine.objectDeactivated(*this);
        size_t count = components_.size();
        for (size_t i = 0; i < count && i < components_.size(); ++i) {
            Component& c = *components_[i];
            if (c.live_) engine.componentBecameInactive(c);
        }
    }
    if (activeInHierarchy_ != now) return;  // a callback changed the state again and handled the children
    // Iterates over a copy, since hooks may change the child list; the parent test skips children
    // moved elsewhere meanwhile. The flag is read afresh for each child in case an earlier child's
    // hook changed it.
    std::vector<Transform*> children = transform_->children();
    for (Transform* child : children)
        if (child->parent() == transform_) child->sceneObject().refreshActiveInHierarchy(activeInHierarchy_);
}

SceneObject* SceneObject::findWithTag(std::string_view tag) {
    SceneObject* found = nullptr;
    // Returning false stops the walk at the first match, in scene load order and depth-first
    // within each root.
    visitAllActive([&](const SceneObject& o) {
        if (o.tag_ == tag) found = const_cast<SceneObject*>(&o);
        return found == nullptr;
    });
    return found;
}

// An empty `tag` matches the untagged objects.
std::vector<SceneObject*> SceneObject::findAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    visitAllActive([&](const SceneObject& o) {
        if (o.tag_ == tag) out.push_back(const_cast<SceneObject*>(&o));
        return true;
    });
    return out;
}

}  // namespace platform
