#pragma once
// activeBelow: whether an object of a template is active as authored below one of its ancestors: its own
// active flag and those of every object between it and `root` (the root's own flag not counted). Used
// while the hierarchy is still being activated (a root's awake, the content validator), when
// activeInHierarchy does not say it yet.

#include "platform/core/SceneObject.h"

inline bool activeBelow(const platform::SceneObject& object, const platform::SceneObject& root) {
    for (const platform::SceneObject* o = &object; o && o != &root; o = o->parentObject())
        if (!o->activeSelf()) return false;
    return true;
}
