/*
 * Takes over a topping's transform in place of the one held before, and lets derived holders scale
 * themselves up from zero. _collected and _componentItem are set and cleared together.
 */
#include "game/stack/BaseCornetComponent.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/animation/Tween.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/reflection/Reflect.h"

void BaseCornetComponent::addComponentItem(platform::Transform& component) {
    // Must run before the new topping is stored, since it destroys whatever _componentItem refers
    // to.
    destroyItem();
    _componentItem = &component;
    component.setParent(&transform(), false);
    component.setLocalPosition(glm::vec3(0.0f));
    component.setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    component.setLocalScale(glm::vec3(1.0f));
    _collected = true;
}

void BaseCornetComponent::destroyItem() {
    if (!_collected) return;
    _collected = false;
    // The topping may already be gone; then only the flag and handle are cleared.
    if (platform::Transform* held = _componentItem.get()) platform::Object::destroy(&held->sceneObject());
    _componentItem.reset();
}

bool BaseCornetComponent::growIn() {
    if (_animationDuration <= 0.0f) return false;
    platform::Transform& self = transform();
    // Read before the scale is zeroed. Only x counts: a holder scaled (2, 3, 4) grows to (2, 2,
    // 2).
    const float v = self.localScale().x;
    self.setLocalScale(glm::vec3(0.0f));
    platform::Tween::scale(self, glm::vec3(v), _animationDuration);
    return true;
}

GELATOWER_REFLECT(BaseCornetComponent, platform::Component) {
    type.field("_type", &BaseCornetComponent::_type, platform::Access::Private)
        .field("_animationDuration", &BaseCornetComponent::_animationDuration, platform::Access::Private);
}
