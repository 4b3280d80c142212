#pragma once
// registerFrameworkTypes: registers the engine's classes (platform::registerPlatformTypes), then the
// framework's reflected components and data assets and adds their content checks, once: later calls do
// nothing (TypeRegistration.h).

namespace Morv {

void registerFrameworkTypes();

}  // namespace Morv
