#pragma once
// ScreenPan: the stereo pan of a sound made at a point of the world, from where the player sees that point
// across the screen: -kWidth at the left edge, 0 in the middle, kWidth at the right edge (held there for
// points beyond the edges), 0 for a point behind the camera or when no camera draws to the screen. The pan
// grows with the square root of the distance from the middle: most of the game's sounds are made near the
// middle (the row runs up it), and a sound a little off centre should be heard off centre.

#include <glm/vec3.hpp>

class ScreenPan {
  public:
    // Pan at the screen's edges: well off centre, never from one speaker alone.
    static constexpr float kWidth = 0.8f;

    static float of(const glm::vec3& worldPosition);
};
