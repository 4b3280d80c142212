/*
 * Polls the input on each update and turns an Escape press into a quit request.
 */
#include "platform/app/QuitOnBack.h"

#include "platform/core/Application.h"
#include "platform/input/Input.h"
#include "platform/reflection/Reflect.h"

namespace platform {

GELATOWER_REFLECT(QuitOnBack, Component) {}

void QuitOnBack::update() {
    if (Input::keyPressed(Key::Escape)) Application::quit();
}

}  // namespace platform
