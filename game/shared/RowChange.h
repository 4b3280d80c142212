#pragma once
// RowChange: what just happened to the runner's row, told to whatever shows it (the HUD's cone counter,
// the floating numbers, the camera's shake) the moment it happens, inside the contact that caused it, so
// that the screen changes in the same frame as the row.
//
//   Picked   `count` nodes joined the row: a collected cone (its position: the cone's), or a thrown
//            node touched again (the node's);
//   Cut      an obstacle cut the row: `count` nodes left it, the cut one and those thrown forward;
//            position: the cut node's;
//   Sold     a sell gate took a node: `count` nodes left the row, as for a cut; position: the node's;
//   Evolved  a node's item evolved one level at a gate (`count` 1; the row keeps its length).
// `rowCount` is the row's node count after the change. Told by the game's stack node (GelatowerNode).

#include <glm/vec3.hpp>

#include "platform/core/Signal.h"

enum class RowChangeKind { Picked, Cut, Sold, Evolved };

struct RowChange {
    RowChangeKind kind = RowChangeKind::Picked;
    int count = 0;
    int rowCount = 0;
    glm::vec3 position{0.0f};  // world
};

class RowChanges {
  public:
    // Emitting allocates nothing; listeners connect with an owner or a scoped connection.
    static platform::Signal<const RowChange&>& changed();
};
