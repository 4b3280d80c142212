#pragma once
// MainCamera: follows the runner, looked up on a level load when none is held (not authored, or its object
// destroyed). Kind, offsets, follow flags and smoothing are authored on its scene object.

#include "game/cameras/LevelCamera.h"
#include "game/runner/Character.h"

class MainCamera : public LevelCamera<Character, false> {};
