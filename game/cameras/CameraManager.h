#pragma once
// CameraManager: the game's camera manager, the framework's for the game's camera kinds, with nothing
// added. Reached through CameraManager::instance() (the singleton is registered as the base class).

#include "framework/cameras/BaseCameraManager.h"
#include "game/cameras/CameraType.h"

class CameraManager : public Morv::BaseCameraManager<CameraType> {};
