#pragma once
// EndGameCamera: watches the runner's approach to the score platform. It finds and follows the runner as
// MainCamera does, with offsets of its own; kind, offsets, follow flags and smoothing are authored on its
// scene object.

#include "game/cameras/LevelCamera.h"
#include "game/runner/Character.h"

class EndGameCamera : public LevelCamera<Character, false> {};
