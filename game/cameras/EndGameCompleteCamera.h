#pragma once
// EndGameCompleteCamera: follows the head on the score platform as it rises, looked up again on every level
// load (each level brings its own head). Kind, offsets, follow flags and smoothing are authored on its scene
// object.

#include "game/cameras/LevelCamera.h"
#include "game/runner/Head.h"

class EndGameCompleteCamera : public LevelCamera<Head, true> {};
