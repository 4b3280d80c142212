// Transform: placement, the lazily cached world matrix, and the hierarchy.
//
// Index: Euler conversion · dirty marking and matrices · local and world placement · directions and
// point transforms · movement (translate, rotate, lookAt) · hierarchy (children, siblings, root, find,
// attach and detach, setParent).

#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace platform {

namespace {

// Brings an angle into 0 up to but not including 360: -90 becomes 270. Values within 0.0001 of a
// full turn become 0, so rounding noise just below zero does not show up as almost 360.
float normalizeDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 360.0f - 1e-4f) d = 0.0f;
    return d;
}

}  // namespace

Transform::Transform() {
    callbacks_ = false;
}

glm::quat Transform::fromEuler(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 Transform::toEuler(const glm::quat& rotation) {
    // R = Ry * Rx * Rz has R(1,2) = -sin x, R(0,2) = sin y cos x, R(2,2) = cos y cos x,
    // R(1,0) = cos x sin z and R(1,1) = cos x cos z. glm matrices are indexed [column][row].
    glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the sine slightly beyond 1, for which asin would return NaN.
    float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // The threshold lies at about 89.74 degrees of x. Beyond it cos x is close to zero, and both
    // arguments of the atan2 calls for y and z shrink to noise.
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: only y + z or y - z is defined; put it all in y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
    return {normalizeDegrees(d.x), normalizeDegrees(d.y), normalizeDegrees(d.z)};
}

void Transform::markDirty() {
    // Invariant: a dirty transform has only dirty descendants, so the walk stops at the first dirty one.
    if (dirty_) return;
    dirty_ = true;
    for (Transform* child : children_) child->markDirty();
}

// The matrices are affine (translation, rotation and scale; last row 0 0 0 1), so the products below
// skip the terms that are exactly zero or one. They give the very same floats as the full 4 x 4 products
// translate * rotate * scale and parent * local, with about a third of the multiplications.
const glm::mat4& Transform::localToWorldMatrix() const {
    // Asking the parent for its matrix first cleans the whole chain of ancestors, so clearing the
    // flag here never leaves a clean transform below a dirty one. markDirty relies on that when it
    // stops early.
    if (dirty_) {
        const glm::mat3 r = glm::mat3_cast(localRotation_);
        // Each rotation column is scaled by its own axis, which equals rotation * scale. The zero
        // in w keeps translation out of the three axis columns.
        const glm::vec4 x(r[0] * localScale_.x, 0.0f);
        const glm::vec4 y(r[1] * localScale_.y, 0.0f);
        const glm::vec4 z(r[2] * localScale_.z, 0.0f);
        if (parent_) {
            const glm::mat4& p = parent_->localToWorldMatrix();
            world_[0] = p[0] * x.x + p[1] * x.y + p[2] * x.z;
            world_[1] = p[0] * y.x + p[1] * y.y + p[2] * y.z;
            world_[2] = p[0] * z.x + p[1] * z.y + p[2] * z.z;
            // The local position is a point with w = 1, so here the parent's translation p[3] is
            // added in full.
            world_[3] = p[0] * localPosition_.x + p[1] * localPosition_.y + p[2] * localPosition_.z + p[3];
        } else {
            world_ = glm::mat4(x, y, z, glm::vec4(localPosition_, 1.0f));
        }
        dirty_ = false;
    }
    return world_;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    // The inverse is computed anew on every call, so callers converting many points do better to
    // keep it. It exists only while no scale from here up to the root is zero.
    return glm::inverse(localToWorldMatrix());
}

void Transform::setLocalPosition(const glm::vec3& position) {
    localPosition_ = position;
    markDirtyForced();
}

void Transform::setLocalRotation(const glm::quat& rotation) {
    // The matrix conversion expects a unit quaternion; normalizing on every set also stops drift
    // from building up over repeated calls to rotate.
    localRotation_ = glm::normalize(rotation);
    markDirtyForced();
}

void Transform::setLocalScale(const glm::vec3& scale) {
    localScale_ = scale;
    markDirtyForced();
}

// Clears the flag so that markDirty does not return at once and does reach the children. A child
// that is already dirty still ends the walk on its branch.
void Transform::markDirtyForced() {
    dirty_ = false;
    markDirty();
}

glm::vec3 Transform::localEulerAngles() const {
    return toEuler(localRotation_);
}
void Transform::setLocalEulerAngles(const glm::vec3& degrees) {
    setLocalRotation(fromEuler(degrees));
}

glm::vec3 Transform::position() const {
    return glm::vec3(localToWorldMatrix()[3]);
}

void Transform::setPosition(const glm::vec3& position) {
    // The world point is taken into the parent's space. Under an unrotated parent at (10, 0, 0)
    // with scale 2, world (14, 0, 0) becomes local (2, 0, 0).
    setLocalPosition(parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(position, 1.0f))
                             : position);
}

glm::quat Transform::rotation() const {
    // Multiplies the quaternions up the chain rather than extracting a rotation from the world
    // matrix, whose axes may carry scale and shear. Nothing is cached, so the cost grows with
    // depth.
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void Transform::setRotation(const glm::quat& rotation) {
    // Solves parent * local = world for the local rotation.
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

glm::vec3 Transform::eulerAngles() const {
    return toEuler(rotation());
}
void Transform::setEulerAngles(const glm::vec3& degrees) {
    setRotation(fromEuler(degrees));
}

glm::vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::setPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    // The order of these two calls does not matter: the position is converted through the parent,
    // which this transform's own rotation does not affect.
    setRotation(rotation);
    setPosition(position);
}

glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}
glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0, 0, 1);
}

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}
glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}
glm::vec3 Transform::transformDirection(const glm::vec3& local) const {
    // Only rotation applies to a direction, so its length is kept and neither position nor scale
    // has a say, unlike in transformPoint.
    return rotation() * local;
}
glm::vec3 Transform::inverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(rotation()) * world;
}

void Transform::translate(const glm::vec3& offset) {
    setPosition(position() + offset);
}
void Transform::rotate(const glm::vec3& eulerDegrees) {
    // Multiplying on the right turns about this transform's own axes; on the left it would turn
    // about the parent's.
    setLocalRotation(localRotation_ * fromEuler(eulerDegrees));
}

void Transform::lookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    glm::vec3 z = worldTarget - position();
    // A target at this very position gives no direction, and normalizing a zero vector would yield
    // NaN, so the rotation is left as it is.
    if (glm::dot(z, z) < 1e-12f) return;
    z = glm::normalize(z);
    glm::vec3 x = glm::cross(worldUp, z);
    // Looking along worldUp makes the cross product vanish, so the z axis replaces it. With the
    // default up and a target straight above, x becomes (-1, 0, 0) and y (0, 0, 1).
    if (glm::dot(x, x) < 1e-12f) x = glm::cross(glm::vec3(0, 0, 1), z);
    x = glm::normalize(x);
    glm::vec3 y = glm::cross(z, x);
    setRotation(glm::quat_cast(glm::mat3(x, y, z)));
}

Transform& Transform::child(int index) const {
    if (index < 0 || index >= childCount())
        throw std::logic_error("[Transform::child] Index " + std::to_string(index) +
                               " is out of range for '" + name() + "' with " + std::to_string(childCount()) +
                               " children");
    return *children_[index];
}

// Searches linearly, among the scene's root objects when there is no parent. Calling this for each
// child in a loop therefore costs quadratic time.
int Transform::siblingIndex() const {
    if (!parent_) {
        const auto& roots = sceneObject().scene().rootObjects();
        auto it = std::find(roots.begin(), roots.end(), &sceneObject());
        return static_cast<int>(it - roots.begin());
    }
    const auto& list = parent_->children_;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::setSiblingIndex(int index) {
    if (parent_) {
        auto& list = parent_->children_;
        std::erase(list, this);
        // The range is taken after the removal, so index is the final place: moving A to 1 in A,
        // B, C gives B, A, C. It also brings the INT32_MAX of setAsLastSibling down to the end. No
        // matrix becomes dirty, as order does not affect placement.
        index = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + index, this);
    } else {
        Engine& engine = Engine::current();
        Scene& scene = sceneObject().scene();
        engine.removeRoot(sceneObject());
        engine.addRoot(scene, sceneObject(), index);
    }
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

// Takes one name per round and goes down into the first child that matches. It does not backtrack:
// with two children named "Arm", only the first is searched for "Hand". An empty path returns this
// transform, and a trailing slash is ignored.
Transform* Transform::find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (child->name() == part && !child->sceneObject().isDestroying()) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

// Does not take this transform out of its former list, so detach must come first or it would be
// listed twice. Marking dirty also keeps the invariant when the new parent is itself dirty.
void Transform::attach(Transform* parent, int index) {
    parent_ = parent;
    index = std::clamp(index, 0, static_cast<int>(parent->children_.size()));
    parent->children_.insert(parent->children_.begin() + index, this);
    markDirtyForced();
}

// Leaves the transform in neither a child list nor the root list; setParent must follow up with
// attach or addRoot.
void Transform::detach() {
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_ = nullptr;
    } else {
        Engine::current().removeRoot(sceneObject());
    }
    markDirtyForced();
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    SceneObject& self = sceneObject();
    // isChildOf counts the transform itself, so this covers both cases. A cycle would make the
    // walks up to the root, such as root() and rotation(), go on forever.
    if (parent && parent->isChildOf(*this))
        throw std::logic_error(
            "[Transform::setParent] Cannot parent '" + name() + "' under " +
            (parent == this ? std::string("itself") : "its own descendant '" + parent->name() + "'"));
    if (parent && parent->sceneObject().destroyed_)
        throw std::logic_error("[Transform::setParent] The new parent '" + parent->name() +
                               "' has been destroyed");
    if (self.destroyed_) throw std::logic_error("[Transform::setParent] '" + name() + "' has been destroyed");

    // World placement has to be read before detach, because it is derived from the parent that is
    // about to be dropped.
    glm::vec3 worldPosition = position();
    glm::quat worldRotation = rotation();
    glm::vec3 worldScale = lossyScale();
    Scene& formerScene = self.scene();

    detach();
    if (parent) {
        attach(parent, parent->childCount());
    } else {
        Engine::current().addRoot(formerScene, self);
    }
    if (worldPositionStays) {
        glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.0f);
        glm::quat parentRotation = parent ? parent->rotation() : glm::quat(1, 0, 0, 0);
        localRotation_ = glm::normalize(glm::inverse(parentRotation) * worldRotation);
        // Division per axis undoes the parent's scale: world scale 6 under a parent of 2 gives
        // local 3. An axis the parent flattens to zero cannot be restored and gets 0 instead of a
        // division by zero.
        localScale_ = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                                parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f,
                                parentScale.z != 0 ? worldScale.z / parentScale.z : 0.0f);
        localPosition_ =
            parent ? glm::vec3(parent->worldToLocalMatrix() * glm::vec4(worldPosition, 1.0f)) : worldPosition;
        markDirtyForced();
    }
    // A root has no parent that could be inactive, so true is passed in place of the parent's
    // state.
    self.refreshActiveInHierarchy(parent ? parent->sceneObject().activeInHierarchy() : true);
}

}  // namespace platform
