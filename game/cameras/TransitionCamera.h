#pragma once
// TransitionCamera: the camera the camera manager flies its blends with; its scene object is the one
// authored with _isTransitionCamera. It has no behaviour of its own.

#include "framework/cameras/BaseCamera.h"
#include "game/cameras/CameraType.h"

class TransitionCamera : public Morv::BaseCamera<CameraType> {};
