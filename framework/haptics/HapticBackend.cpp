/*
 * Picks the haptic back-end at compile time: the same platform conditions choose the header to
 * include and the class that platformDefault creates, so both lists must change together.
 */
#include "framework/haptics/HapticBackend.h"

#include "platform/core/DeviceTarget.h"

#if GELATOWER_ANDROID
#include "framework/haptics/AndroidHapticBackend.h"
#elif GELATOWER_IOS
#include "framework/haptics/IOSHapticBackend.h"
#elif GELATOWER_WEB
#include "framework/haptics/WebHapticBackend.h"
#else
#include "framework/haptics/RumbleHapticBackend.h"
#endif

namespace Morv {

// Makes a new object on each call; nothing is cached.
std::shared_ptr<HapticBackend> HapticBackend::platformDefault() {
#if GELATOWER_ANDROID
    return std::make_shared<AndroidHapticBackend>();
#elif GELATOWER_IOS
    return std::make_shared<IOSHapticBackend>();
#elif GELATOWER_WEB
    return std::make_shared<WebHapticBackend>();
#else
    return std::make_shared<RumbleHapticBackend>();
#endif
}

}  // namespace Morv
