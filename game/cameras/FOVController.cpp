/*
 * Maps the screen's width-to-height ratio to one of three authored angles and hands it to the main
 * camera.
 */
#include "game/cameras/FOVController.h"

#include "platform/graphics/Camera.h"
#include "platform/reflection/Reflect.h"
#include "platform/ui/Screen.h"

GELATOWER_REFLECT(FOVController, platform::Component) {
    type.field("fov_IPad", &FOVController::fov_IPad)
        .field("fov_1080", &FOVController::fov_1080)
        .field("fov_IPhoneX", &FOVController::fov_IPhoneX);
}

namespace {
constexpr float kTallestPhoneAspect = 0.47368422f;  // 9 / 19
constexpr float kTabletAspect = 0.75f;              // 3 / 4
}  // namespace

void FOVController::updateFov() {
    const float aspect =
        static_cast<float>(platform::Screen::width()) / static_cast<float>(platform::Screen::height());
    // The first bound is inclusive and the second is not: 1080 x 1920 gives 0.5625 and takes
    // fov_1080, while 1536 x 2048 gives exactly 0.75 and takes fov_IPad.
    if (aspect <= kTallestPhoneAspect)
        currentFOV = fov_IPhoneX;
    else if (aspect < kTabletAspect)
        currentFOV = fov_1080;
    else
        currentFOV = fov_IPad;
    if (platform::Camera* camera = platform::Camera::main()) camera->fieldOfView = currentFOV;
}
