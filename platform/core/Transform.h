#pragma once
// Transform: position, rotation and scale of a SceneObject, local to its parent and in the world.
//
// Units: world units, degrees for Euler angles. Euler angles apply z first, then x, then y
// (rotation = Ry * Rx * Rz). The world is y up with +z forward; forward() is the rotated +z axis.
// The world matrix is cached and recomputed lazily after any change to this transform or an ancestor.
// Every SceneObject has exactly one Transform, created with it; it cannot be removed on its own.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace platform {

class Transform final : public Component {
  public:
    Transform();

    // Local placement, relative to the parent.
    const glm::vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const glm::vec3& position);
    const glm::quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const glm::quat& rotation);
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalScale(const glm::vec3& scale);

    // World placement.
    glm::vec3 position() const;
    void setPosition(const glm::vec3& position);
    glm::quat rotation() const;
    void setRotation(const glm::quat& rotation);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(const glm::vec3& degrees);
    // World scale, ignoring any shear from rotated, non-uniformly scaled parents.
    glm::vec3 lossyScale() const;
    void setPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

    glm::vec3 right() const;
    glm::vec3 up() const;
    glm::vec3 forward() const;

    const glm::mat4& localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 transformDirection(const glm::vec3& local) const;
    glm::vec3 inverseTransformDirection(const glm::vec3& world) const;

    void translate(const glm::vec3& offset);     // in world space
    void rotate(const glm::vec3& eulerDegrees);  // about the local axes
    void lookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // Moves under `parent` (nullptr: a root of the current scene). With worldPositionStays the world
    // placement is kept, otherwise the local one. Throws when `parent` is this transform or a descendant.
    void setParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& child(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(INT32_MAX); }
    Transform& root();
    bool isChildOf(const Transform& ancestor) const;
    // A descendant by a "/"-separated path of names ("Arm/Hand"), or nullptr. Objects queued for destruction
    // are skipped.
    Transform* find(std::string_view path) const;

    static glm::quat fromEuler(const glm::vec3& degrees);
    static glm::vec3 toEuler(const glm::quat& rotation);

  private:
    friend class SceneObject;
    friend class Engine;

    void markDirty();
    void markDirtyForced();
    void attach(Transform* parent, int index);
    void detach();

    // In the order the frame reads them: marking a row dirty touches the flag and the children, and the
    // world matrix the flag, the local placement, the parent and the matrix, so these share cache lines.
    mutable bool dirty_ = true;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 world_{1.0f};
};

}  // namespace platform
