#pragma once
// TrackSurvey: what the autopilot sees of the level in front of it, as a player sees the screen.
//
// The level's roads are joined into one track: a track distance `s` runs from the first road's start
// through every road in order (world units). The track is sampled every kStep units (its centre and its
// right vector there), so that any distance maps to a place on the ground and any world z back to the
// first distance whose centre reaches it (the roads of this game run along +z).
//
// The track objects are the level's cones, machines, gates and obstacles, each with the world box its
// trigger colliders cover. A spinning saw is measured again at every refresh and keeps the union of all
// the boxes seen, the room its motion needs. A swinging blade (GuillotineObstacle) is known by its swing:
// its colliders' corners turned about the pendulum's axis give its box at any game time (boxAt).
//
// The level is read through the game manager's current level, its roads' splines and the components
// below its root; nothing is changed.

#include <array>
#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
class Spline;
}  // namespace platform
class GuillotineObstacle;
class Level;

namespace app {

class TrackSurvey {
  public:
    // Sampling step along the track, world units.
    static constexpr float kStep = 0.25f;

    enum class Kind { Cone, Machine, EvolveGate, SellGate, Obstacle };

    struct Item {
        Kind kind = Kind::Cone;
        platform::Ref<platform::SceneObject> object;
        glm::vec3 min{0.0f};  // world box of its triggers (for a moving one, of every pose seen)
        glm::vec3 max{0.0f};
        bool moving = false;
        int swing = -1;  // index of its swing, or -1 for an object that does not swing
    };

    struct Sample {
        glm::vec3 centre{0.0f};
        glm::vec3 right{1.0f, 0.0f, 0.0f};
    };

    // Reads `level`: false (nothing kept) while one of its roads has no built spline.
    bool survey(const Level& level);
    void clear();
    bool surveyed() const { return !samples_.empty(); }

    // Measures the moving objects again; gone objects (a picked cone) read as absent from then on.
    void refresh();

    // The track distance of `distance` along road `road`.
    float trackDistance(int road, float distance) const;
    float length() const { return length_; }
    // The sample nearest to track distance `s` (clamped to the track).
    const Sample& at(float s) const;
    // The first track distance whose centre z reaches `z`; 0 before the track, length() beyond it.
    float distanceAtZ(float z) const;

    const std::vector<Item>& items() const { return items_; }
    // The world box of a swinging item at game time `time`; its box as surveyed for any other item.
    void boxAt(const Item& item, float time, glm::vec3& min, glm::vec3& max) const;

  private:
    // A blade on a pendulum: its colliders' corners as surveyed, when the pendulum stood at `angle`.
    struct Swing {
        platform::Ref<GuillotineObstacle> pendulum;
        glm::vec3 pivot{0.0f};
        glm::vec3 axis{0.0f, 0.0f, 1.0f};
        float angle = 0.0f;  // degrees
        std::vector<std::array<glm::vec3, 8>> corners;
    };

    void addItems(const platform::SceneObject& root);
    // The world box of the enabled colliders below `object`; false when it has none.
    static bool measure(const platform::SceneObject& object, glm::vec3& min, glm::vec3& max,
                        std::vector<std::array<glm::vec3, 8>>* corners = nullptr);

    std::vector<float> roadStarts_;  // track distance of each road's start
    std::vector<Sample> samples_;
    std::vector<float> reachZ_;  // the largest centre z up to each sample
    float length_ = 0.0f;
    std::vector<Item> items_;
    std::vector<Swing> swings_;
};

}  // namespace app
