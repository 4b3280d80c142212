/*
 * Sets the application-wide target frame rate from start, to the same 60 that
 * ApplicationInitializer uses.
 */
#include "game/flow/ApplicationManager.h"

#include "platform/core/Application.h"
#include "platform/reflection/Reflect.h"

void ApplicationManager::start() {
    platform::Application::setTargetFrameRate(kTargetFrameRate);
}

GELATOWER_REFLECT(ApplicationManager, platform::Component) {}
