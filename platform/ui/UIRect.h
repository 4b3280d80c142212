#pragma once
// UIRect: an axis-aligned rectangle, x and y at its bottom-left corner (y up), in whatever units the
// caller uses (screen pixels or canvas units).

#include <glm/vec2.hpp>

namespace platform {

struct UIRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Half-open: the left and bottom edges are inside, the right and top edges are not, so two rectangles
    // that share an edge never both contain a point on it.
    bool contains(glm::vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const UIRect&) const = default;
};

}  // namespace platform
