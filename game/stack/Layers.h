#pragma once
// Layers: the physics layers of stack items, by name from the physics settings
// (assets/settings/physics.json), the one place layers are numbered:
//
//   STACK_ITEM          the item of a node in the row
//   THROWN_STACK_ITEM   the item of a node thrown off the row
//
// Each number is looked up on first use and kept. A settings file without the name is a programming
// error: std::logic_error from Physics::layer.

class Layers {
  public:
    static int STACK_ITEM();
    static int THROWN_STACK_ITEM();
};
