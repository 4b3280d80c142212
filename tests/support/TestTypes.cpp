/*
 * Chooses at compile time between the app's registration, when GELATOWER_TESTS_LINK_APP is
 * nonzero, and the game's.
 */
#include "support/TestTypes.h"

#if GELATOWER_TESTS_LINK_APP
#include "app/AppTypes.h"
#else
#include "game/flow/GameTypes.h"
#endif

namespace testing_support {

void registerLinkedTypes() {
#if GELATOWER_TESTS_LINK_APP
    app::registerAppTypes();
#else
    registerGameTypes();
#endif
}

}  // namespace testing_support
