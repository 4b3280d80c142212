#pragma once
// registerPlatformTypes: registers the engine's reflected components and data assets (TypeRegistry) and
// adds their content checks (ContentCheck), once: later calls do nothing. The layers above call it first
// from their own registration functions; a program calls the one of the top layer it links before it reads
// any content (TypeRegistration.h).

namespace platform {

void registerPlatformTypes();

}  // namespace platform
