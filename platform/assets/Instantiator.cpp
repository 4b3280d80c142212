// Instantiator.cpp
//   InstanceResolver   object paths within one template instance or one scene
//   Build              templates and scenes: objects built inactive, layers, fields read, discard on failure
//   CloneBuild         copies of a live subtree
//   Instantiator       the public calls: instantiate, instantiateScene, check, clone

#include "platform/assets/Instantiator.h"

#include <deque>
#include <stdexcept>
#include <unordered_map>

#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/json/ContentError.h"
#include "platform/reflection/TypeInfo.h"

namespace platform {

namespace {

// Object paths of one template instance (its root and what lies below) or of one scene (its roots). The
// objects are filled in once built; paths are only resolved after that.
class InstanceResolver final : public ObjectResolver {
  public:
    void setRoot(SceneObject* root) { root_ = root; }
    void setRoots(std::vector<SceneObject*> roots) { roots_ = std::move(roots); }

    // In a template, an empty path is the root itself and "Arm/Hand" is looked up below it. In a
    // scene, "Player/Arm/Hand" is split at the first slash: "Player" must be the name of a root,
    // and "Arm/Hand" is looked up below that root.
    SceneObject* resolve(std::string_view path) const override {
        if (root_) {
            if (path.empty()) return root_;
            Transform* found = root_->transform().find(path);
            return found ? &found->sceneObject() : nullptr;
        }
        size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        for (SceneObject* root : roots_)
            if (root->name() == first) {
                if (slash == std::string_view::npos) return root;
                // A miss does not end the search, because roots may share a name: with two roots
                // called "A", the path "A/B" finds B under the second when the first has none.
                if (Transform* found = root->transform().find(path.substr(slash + 1)))
                    return &found->sceneObject();
            }
        return nullptr;
    }

  private:
    SceneObject* root_ = nullptr;
    std::vector<SceneObject*> roots_;
};

// One component's queued field read. All four pointers are borrowed: the spec and the file belong
// to templates that must outlive the Build, and the resolver lives in Build::resolvers_.
struct FieldJob {
    Component* component;
    const ComponentSpec* entry;
    const Template* file;
    const ObjectResolver* resolver;
};

// One instantiation: objects are built inactive, field reads queue up and run once every object exists,
// then the authored active flags are applied, roots last.
class Build {
  public:
    // `checking`: a layer name the settings do not define is a ContentError instead of a logged error.
    explicit Build(AssetDatabase& assets, bool checking = false)
        : assets_(assets), loadMark_(assets.loadMark()), checking_(checking) {}

    // A template's root object, with its own resolver.
    SceneObject& instance(const Template& source, Transform* parent, Scene* scene) {
        // Must be set before object() runs, which compares each new object's parent with it to
        // tell the root from its descendants. scene() leaves it null, the same parent it passes
        // for its roots.
        top_ = parent;
        InstanceResolver& resolver = resolvers_.emplace_back();
        SceneObject& root = object(source.roots().front(), source, resolver, parent, scene);
        resolver.setRoot(&root);
        return root;
    }

    std::vector<SceneObject*> scene(const Template& source, Scene& into) {
        InstanceResolver& resolver = resolvers_.emplace_back();
        std::vector<SceneObject*> roots;
        for (const ObjectSpec& entry : source.roots())
            roots.push_back(&object(entry, source, resolver, nullptr, &into));
        resolver.setRoots(roots);
        return roots;
    }

    // Reads every field and sets the active flags below the roots. No hook runs: the roots are inactive.
    void finish() {
        // Jobs run in the order they were queued, and a nested template queues its own before the
        // nesting file adds its changes. When both set one field, the outer value is read last and
        // stays.
        for (const FieldJob& job : jobs_) {
            if (!job.entry->fields) continue;
            // The context is made anew for each job, since two jobs may fill the same component
            // from different files: each needs the file and pointer for its errors and the
            // resolver its object paths are written for.
            ReadContext ctx;
            ctx.file = job.file->path();
            ctx.pointer = job.entry->pointer;
            ctx.assets = &assets_;
            ctx.objects = job.resolver;
            void* target = TypeInfo::root(*job.component);
            for (const auto& [name, value] : job.entry->fields->items()) {
                PointerScope at(ctx, name);
                job.entry->type->findField(name)->read(target, value, ctx);
            }
        }
        for (auto& [object, active] : desiredActive_)
            if (!isBuiltRoot(object)) object->setActive(active);
    }

    // The flag a caller must apply to a root after finish(), which leaves the roots inactive so
    // that they can still be placed, inspected or destroyed before any hook runs.
    bool desiredActive(SceneObject& root) const {
        auto it = desiredActive_.find(&root);
        return it == desiredActive_.end() || it->second;
    }

    // Destroys whatever was built.
    void destroyBuilt() {
        // Only the top objects are listed, as their descendants go with them. Clearing the list
        // makes a second call do nothing.
        for (SceneObject* root : built_) Object::destroyImmediate(root);
        built_.clear();
    }

    // After a failure: destroys whatever was built and unloads the data assets the build loaded.
    void discard() {
        // Objects go first, while the data assets their fields may refer to are still loaded. The
        // mark was taken in the constructor, so assets loaded before the Build existed are kept.
        destroyBuilt();
        assets_.unloadLoadedSince(loadMark_);
    }

  private:
    bool isBuiltRoot(SceneObject* object) const {
        for (SceneObject* root : built_)
            if (root == object) return true;
        return false;
    }

    // A plain entry creates an object; a nested one builds the other template's root first and
    // then merges itself into it. If C nests B and B nests A, one root is created, and A, B and C
    // are applied to it in that order, so the outermost file wins. Only the plain case adds to
    // built_, which lists that root once.
    SceneObject& object(const ObjectSpec& entry, const Template& file, const ObjectResolver& resolver,
                        Transform* parent, Scene* scene) {
        if (!entry.nested) {
            SceneObject& created = SceneObject::create(entry.name.value_or("SceneObject"), parent, scene);
            // Inactive until the whole hierarchy is built and read; see finish().
            created.setActive(false);
            // The default for an entry that gives no flag; apply() overwrites it, and later merges
            // may do so again.
            desiredActive_[&created] = true;
            // The top objects: the scene's roots, or the template's root under the caller's parent.
            if (parent == top_) built_.push_back(&created);
            apply(created, entry, file, resolver, false);
            return created;
        }
        InstanceResolver& nestedResolver = resolvers_.emplace_back();
        SceneObject& root =
            object(entry.nested->roots().front(), *entry.nested, nestedResolver, parent, scene);
        // The overrides below resolve their paths at once, so the nested root has to be known by
        // now.
        nestedResolver.setRoot(&root);
        apply(root, entry, file, resolver, true);
        for (const OverrideSpec& override : entry.overrides) {
            SceneObject* target = nestedResolver.resolve(override.path);
            if (!target)
                throw ContentError(file.path(), override.changes.pointer + "/path",
                                   "the path of an object in " + entry.nested->path() + " (no object at '" +
                                       override.path + "')");
            // Two resolvers are in play: the target was found by a path inside the nested
            // template, but object paths among the new values belong to the nesting file and
            // resolve through `resolver`.
            apply(*target, override.changes, file, resolver, true);
        }
        return root;
    }

    // Parts that the entry leaves out keep their present value. With `merge`, the object came from
    // a nested template: a given name replaces its name, and a component entry changes the first
    // component of that class, or adds one if there is none. Without it, the name was set at
    // creation and each component entry adds a component, so two entries of one class give two.
    void apply(SceneObject& object, const ObjectSpec& entry, const Template& file,
               const ObjectResolver& resolver, bool merge) {
        if (merge && entry.name) object.setName(*entry.name);
        if (entry.tag) object.setTag(*entry.tag);
        if (entry.layer) object.setLayer(*entry.layer);
        if (!entry.layerName.empty()) applyLayerName(object, entry, file);
        if (entry.active) desiredActive_[&object] = *entry.active;
        Transform& transform = object.transform();
        if (entry.position) transform.setLocalPosition(*entry.position);
        if (entry.rotation) transform.setLocalRotation(*entry.rotation);
        if (entry.scale) transform.setLocalScale(*entry.scale);
        for (const ComponentSpec& cs : entry.components) {
            Component* component = merge ? firstOfType(object, *cs.type) : nullptr;
            if (!component) component = &object.addComponent(cs.type->createComponent());
            if (cs.enabled) component->setEnabled(*cs.enabled);
            jobs_.push_back({component, &cs, &file, &resolver});
        }
        // `this->` is needed because the parameter `object` hides the method of that name.
        for (const ObjectSpec& child : entry.children)
            this->object(child, file, resolver, &transform, nullptr);
    }

    // An unknown name leaves the layer as it is (0 unless a nested template set it): one error at run
    // time, so that one bad name does not cost the whole scene.
    void applyLayerName(SceneObject& object, const ObjectSpec& entry, const Template& file) {
        int layer = assets_.physicsSettings().layerIndex(entry.layerName);
        if (layer >= 0) {
            object.setLayer(layer);
            return;
        }
        ContentError error(file.path(), entry.pointer + "/layer",
                           "a layer named in settings/physics.json (no layer '" + entry.layerName + "')");
        if (checking_) throw error;
        Log::error("[Instantiator::instantiate] {0}; '{1}' keeps layer {2}", error.what(), object.name(),
                   object.layer());
    }

    // Matches the exact class: the component's dynamic type is looked up, so one of a subclass of
    // `type` does not count. Components whose id no longer resolves are passed over even though
    // the list still holds them.
    static Component* firstOfType(SceneObject& object, const TypeInfo& type) {
        for (const auto& c : object.components()) {
            const Component& component = *c;
            if (Object::resolve(component.id()) &&
                TypeRegistry::find(std::type_index(typeid(component))) == &type)
                return c.get();
        }
        return nullptr;
    }

    AssetDatabase& assets_;
    uint64_t loadMark_;
    bool checking_;
    std::vector<FieldJob> jobs_;
    // A deque, because emplace_back leaves references to its elements valid. The queued jobs and
    // the running object() calls hold such references while further nesting adds resolvers; a
    // vector would move them when it grows.
    std::deque<InstanceResolver> resolvers_;
    std::unordered_map<SceneObject*, bool> desiredActive_;
    std::vector<SceneObject*> built_;
    Transform* top_ = nullptr;  // the parent the built hierarchy hangs from; nullptr for roots
};

// The kind of template is checked before the try block, when there is nothing to discard yet. On
// success the root comes back with its fields read but still inactive, and the caller must
// activate or destroy it.
SceneObject& build(const Template& source, Transform* parent, Build& b) {
    if (source.isScene() || source.roots().size() != 1)
        throw std::logic_error("[Instantiator::instantiate] '" + source.path() +
                               "' is a scene, not a template");
    try {
        SceneObject& root = b.instance(source, parent, nullptr);
        b.finish();
        return root;
    } catch (...) {
        b.discard();
        throw;
    }
}

// Copies `original` and its subtree below `parent`, inactive, recording every id pair.
struct CloneBuild {
    // Original id to copy id, for objects, transforms and components alike, so that a handle to
    // each of these can be remapped.
    std::unordered_map<ObjectId, ObjectId> copies;
    std::vector<std::pair<const Component*, Component*>> components;

    SceneObject& copy(const SceneObject& original, Transform* parent, bool isRoot) {
        SceneObject& made = SceneObject::create(original.name(), parent);
        // The inactive root keeps the whole copy inactive, so descendants can take their own flags
        // at once; clone() sets the root's flag last.
        made.setActive(isRoot ? false : original.activeSelf());
        made.setTag(original.tag());
        made.setLayer(original.layer());
        const Transform& from = original.transform();
        made.transform().setLocalPosition(from.localPosition());
        made.transform().setLocalRotation(from.localRotation());
        made.transform().setLocalScale(from.localScale());
        copies[original.id()] = made.id();
        copies[from.id()] = made.transform().id();
        for (const auto& c : original.components()) {
            // The new object already has a transform, filled in above. A component whose id no
            // longer resolves gets no copy.
            if (c.get() == &from || !Object::resolve(c->id())) continue;
            const TypeInfo& type = TypeRegistry::of(*c);
            Component& component = made.addComponent(type.createComponent());
            component.setEnabled(c->enabled());
            // Handles among these values still point into the original subtree until clone()
            // remaps them.
            for (const FieldInfo* field : type.fields())
                field->copy(TypeInfo::root(component), TypeInfo::root(*c));
            copies[c->id()] = component.id();
            components.emplace_back(c.get(), &component);
        }
        for (int i = 0; i < original.childCount(); ++i)
            copy(original.childObject(i), &made.transform(), false);
        return made;
    }
};

}  // namespace

SceneObject& Instantiator::instantiate(const Template& source, Transform* parent) {
    Build b(AssetDatabase::shared());
    SceneObject& root = build(source, parent, b);
    root.setActive(b.desiredActive(root));
    return root;
}

SceneObject& Instantiator::instantiate(const Template& source, const glm::vec3& position,
                                       const glm::quat& rotation, Transform* parent) {
    Build b(AssetDatabase::shared());
    SceneObject& root = build(source, parent, b);
    // Done before activation, so that awake and onEnable already see the requested placement
    // instead of the authored one.
    root.transform().setPositionAndRotation(position, rotation);
    root.setActive(b.desiredActive(root));
    return root;
}

SceneObject& Instantiator::instantiate(std::string_view templatePath, Transform* parent) {
    return instantiate(*AssetDatabase::shared().loadTemplate(templatePath), parent);
}

SceneObject& Instantiator::instantiate(const TemplateRef& source, Transform* parent) {
    // A reference that already holds its template is used directly; the path is only looked up
    // when it does not.
    if (source.asset) return instantiate(*source.asset, parent);
    if (source.path.empty())
        throw std::logic_error("[Instantiator::instantiate] The template reference is empty");
    return instantiate(std::string_view(source.path), parent);
}

std::vector<SceneObject*> Instantiator::instantiateScene(const Template& scene, Scene& into,
                                                         AssetDatabase& assets,
                                                         const std::function<void()>& beforeActivation) {
    Build b(assets);
    std::vector<SceneObject*> roots;
    try {
        roots = b.scene(scene, into);
        b.finish();
    } catch (...) {
        b.discard();
        throw;
    }
    if (beforeActivation) beforeActivation();
    // The callback and the hooks of roots activated earlier can destroy objects, so a root whose
    // id no longer resolves is not activated. The returned list still contains it.
    for (SceneObject* root : roots)
        if (Object::resolve(root->id())) root->setActive(b.desiredActive(*root));
    return roots;
}

// Takes the same build path as instantiate, with `checking` on. A failed build also unloads the
// data assets it loaded; after a successful one, or when `inspect` throws, only the objects go and
// those assets stay in `assets`.
void Instantiator::check(const Template& source, AssetDatabase& assets,
                         const std::function<void(const std::vector<SceneObject*>& roots)>& inspect) {
    Build b(assets, true);
    std::vector<SceneObject*> roots;
    if (source.isScene()) {
        try {
            roots = b.scene(source, Engine::current().activeScene());
            b.finish();
        } catch (...) {
            b.discard();
            throw;
        }
    } else {
        roots.push_back(&build(source, nullptr, b));
    }
    try {
        if (inspect) inspect(roots);
    } catch (...) {
        b.destroyBuilt();
        throw;
    }
    b.destroyBuilt();
}

SceneObject& Instantiator::clone(const SceneObject& original) {
    return clone(original, original.transform().parent());
}

SceneObject& Instantiator::clone(const SceneObject& original, Transform* parent) {
    // Every class must be registered before anything is made, so that a failure copies nothing.
    std::vector<const SceneObject*> pending{&original};
    // Walks the subtree with an explicit stack. It skips the transform and unresolvable components
    // just as CloneBuild::copy does; the two conditions must stay in step, or copy could meet an
    // unregistered class halfway through.
    while (!pending.empty()) {
        const SceneObject* o = pending.back();
        pending.pop_back();
        for (const auto& c : o->components()) {
            const Component& component = *c;
            if (&component != &o->transform() && Object::resolve(component.id()) &&
                !TypeRegistry::find(std::type_index(typeid(component))))
                throw std::logic_error("[Instantiator::clone] " + typeName(typeid(component)) + " on '" +
                                       o->name() + "' is not a registered component class");
        }
        for (int i = 0; i < o->childCount(); ++i) pending.push_back(&o->childObject(i));
    }
    CloneBuild b;
    SceneObject& root = b.copy(original, parent, true);
    // Remapping waits until the whole subtree is copied, because a handle may point forward: a
    // component on the root that refers to a child needs the child's id pair, which is recorded
    // after the root's components.
    RemapContext ctx{&b.copies};
    for (auto& [from, to] : b.components)
        for (const FieldInfo* field : TypeRegistry::of(*to).fields()) field->remap(TypeInfo::root(*to), ctx);
    // Comes last, so that hooks run on a complete copy whose handles are already remapped.
    root.setActive(original.activeSelf());
    return root;
}

}  // namespace platform
