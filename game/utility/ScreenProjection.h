#pragma once
// ScreenProjection: where a world point shows on the screen, through the camera that draws the scene
// (the first enabled camera on an active object that draws to the screen, in draw order; the game's
// camera manager keeps one of its cameras active at a time). For widgets that follow things of the world:
// the floating numbers, the labels of the score blocks.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace platform {
class Camera;
}

class ScreenProjection {
  public:
    // The camera that draws the scene now, or nullptr. Allocates nothing once warm.
    static platform::Camera* drawingCamera();
    // Screen pixels, y from the bottom, into `pixels`; false when no camera draws or the point is behind
    // the camera (then `pixels` is unchanged). A point off the screen's edges still projects. Allocates
    // nothing once warm.
    static bool worldToScreen(const glm::vec3& world, glm::vec2& pixels);
};
