#pragma once
// registerAppTypes: registers every layer's classes (registerGameTypes), then the product's own
// components, once: later calls do nothing (TypeRegistration.h). appMain calls it before it reads content.

namespace app {

void registerAppTypes();

}  // namespace app
