#pragma once
// InputDelegate: the receiver of an InputComponent's pointer callbacks. Points and vectors are screen
// pixels (y from the bottom, z 0). Implementers are components: the input component holds them by handle.

#include <glm/vec3.hpp>

class InputDelegate {
  public:
    virtual ~InputDelegate() = default;
    // The first press since the input component was activated or reset; comes before that press's
    // touchDown.
    virtual void firstTouch() = 0;
    virtual void touchDown(const glm::vec3& firstPoint) = 0;
    virtual void touchUp(const glm::vec3& lastPoint) = 0;
    // Pointer movement since the previous frame while the pointer is held.
    virtual void touchHold(const glm::vec3& diff) = 0;
    // Every frame while the input component is active, after the pointer callbacks; seconds.
    virtual void onInputUpdate(float deltaTime) = 0;
};
