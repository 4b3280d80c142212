#pragma once
// IStackNode: what the stack system and the track objects see of a stack node.

#include <glm/glm.hpp>
#include <string>

class IStackNode {
  public:
    virtual ~IStackNode() = default;

    // Sets the node's value (as setValue).
    virtual void updateStackValue(int value) = 0;
    // Throws the node forward off the row; ignored while it is already flying.
    virtual void throwForward() = 0;
    // Destroys the node's scene object (at the end of the frame).
    virtual void destroy() = 0;

    virtual int value() const = 0;
    virtual void setValue(int value) = 0;
    // World position of the node's transform.
    virtual glm::vec3 position() const = 0;
    virtual void setPosition(const glm::vec3& position) = 0;
    // Position relative to the node's parent, the stack's "_STACK_PARENT" root.
    virtual glm::vec3 localPosition() const = 0;
    virtual void setLocalPosition(const glm::vec3& position) = 0;
    // Name of the node's scene object.
    virtual const std::string& name() const = 0;
    virtual void setName(std::string name) = 0;
};
