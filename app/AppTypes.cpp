/*
 * Registers the reflected classes under call_once, so a second or concurrent caller returns only
 * after the registration has finished.
 */
#include "app/AppTypes.h"

#include <mutex>

#include "app/ClickCounter.h"
#include "game/flow/GameTypes.h"
#include "platform/reflection/TypeRegistration.h"

namespace app {

void registerAppTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        registerGameTypes();
        GELATOWER_REGISTER(ClickCounter);
    });
}

}  // namespace app
