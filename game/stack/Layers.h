#pragma once
// Layers: the physics layers of stack items, by name from the physics settings
// (assets/settings/physics.json), so that the numbers live in one place.
//
//   STACK_ITEM          the item of a node in the row
//   THROWN_STACK_ITEM   the item of a node thrown off the row
//
// Each is looked up in the running physics system's settings. Without a physics system, or when the
// settings do not name the layer, the call throws std::logic_error naming the layer.

class Layers {
  public:
    static int STACK_ITEM();
    static int THROWN_STACK_ITEM();
};
