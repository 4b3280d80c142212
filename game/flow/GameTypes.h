#pragma once
// registerGameTypes: registers the framework's and the engine's classes (Morv::registerFrameworkTypes),
// then the game's reflected components and data assets and adds their content checks, once: later calls
// do nothing (TypeRegistration.h). The phone build's entry point calls it; the desktop program calls it
// through app::registerAppTypes.

void registerGameTypes();
