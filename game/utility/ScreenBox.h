#pragma once
// ScreenBox: the screen rectangle and the depth range that a group of mesh renderers covers, seen from a
// camera. The view code uses it to tell whether a prop stands between the camera and the runner (the prop's
// box overlaps the runner's on screen and begins nearer the camera) and whether the runner's box lies clear
// of the user interface.
//
// A renderer counts with the box of its shape in local units (a unit box, a sphere of radius 0.5, ...; see
// localBounds) placed by its world matrix; the eight corners are projected. A corner behind the camera's
// near plane makes the box cover the whole screen from depth 0: an object the camera stands in hides all.
// Pixels with y from the bottom, like the UI's rectangles; depth is the distance along the view direction,
// world units. Nothing here allocates.

#include <glm/glm.hpp>

#include "platform/ui/UIRect.h"

namespace platform {
class Camera;
class MeshRenderer;
class SceneObject;
}  // namespace platform

// A local axis-aligned box, world units before the object's transform.
struct LocalBounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
};

// The box of `renderer`'s shape in its local units; a custom mesh's from its vertices (read once per call:
// cache it for meshes that do not change).
LocalBounds localBounds(const platform::MeshRenderer& renderer);

// How a camera maps the world to the screen for one frame.
struct ScreenView {
    glm::mat4 viewProjection{1.0f};
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    glm::vec2 screen{1.0f};  // pixels
    float nearPlane = 0.3f;

    // The camera drawing to the screen last (the one the player sees): the last enabled camera without a
    // target texture, in draw order; nullptr when there is none. The list of cameras is kept between calls.
    static const platform::Camera* screenCamera();
    // `camera` seen on a screen of `screen` pixels.
    static ScreenView of(const platform::Camera& camera, glm::vec2 screen);
};

struct ScreenBox {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    float nearDepth = 0.0f;
    float farDepth = 0.0f;
    bool empty = true;

    // Grows the box by `bounds` placed by `world`.
    void add(const ScreenView& view, const glm::mat4& world, const LocalBounds& bounds);
    // Every enabled renderer on `root` and its active descendants, shapes from localBounds (custom meshes
    // read their vertices: prefer add() with cached bounds every frame for those).
    static ScreenBox of(const ScreenView& view, const platform::SceneObject& root);

    bool overlaps(const ScreenBox& other) const;
    bool overlaps(const platform::UIRect& rect) const;
    // Every side pushed out by `pixels`.
    ScreenBox grown(float pixels) const;
};
