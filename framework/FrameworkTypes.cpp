/*
 * Makes the framework's classes known to the reflection system by listing them by hand. The entry
 * point runs one guarded block: engine classes first, then the fully qualified names, then the
 * unqualified ones of Morv::UI and Morv, and last the content checks. The lists are split over
 * three functions because the registration macro has to be used from a namespace that fits the
 * place of the class's GELATOWER_REFLECT. A new class needs its header included and a line in the
 * matching list.
 */
#include "framework/FrameworkTypes.h"

#include <mutex>

#include "framework/audio/AudioManager.h"
#include "framework/audio/AudioSO.h"
#include "framework/audio/BasicAudioSO.h"
#include "framework/audio/MusicSO.h"
#include "framework/cameras/HorizontalCamera.h"
#include "framework/core/Dispatcher.h"
#include "framework/core/FSM.h"
#include "framework/core/ObjectPool.h"
#include "framework/core/TimeBasedActionManager.h"
#include "framework/core/TriggerArea.h"
#include "framework/data/BaseDataAsset.h"
#include "framework/data/BaseDataSO.h"
#include "framework/data/BaseDatabase.h"
#include "framework/data/BaseMigration.h"
#include "framework/data/DBMigrationManager.h"
#include "framework/device/DeviceManager.h"
#include "framework/device/PerformanceOverlay.h"
#include "framework/haptics/HapticDebugger.h"
#include "framework/haptics/HapticManager.h"
#include "framework/localization/LocalizationData.h"
#include "framework/localization/TextLocalization.h"
#include "framework/scenes/FirstSceneLoader.h"
#include "framework/scenes/SceneManager.h"
#include "framework/scenes/TransitionAgent.h"
#include "framework/ui/Popup.h"
#include "framework/ui/PopupManager.h"
#include "framework/ui/SafeArea.h"
#include "framework/ui/UIAnimator.h"
#include "framework/ui/UIRatioFitter.h"
#include "framework/utility/TargetPoint.h"
#include "platform/app/PlatformTypes.h"
#include "platform/reflection/TypeRegistration.h"

// The classes whose GELATOWER_REFLECT stands outside the framework's namespaces, naming them with theirs:
// listed from a function of the global namespace (TypeRegistration.h), which is why it is static rather than
// in an anonymous namespace.
static void registerQualifiedTypes() {
    GELATOWER_REGISTER(Morv::Dispatcher);
    GELATOWER_REGISTER(Morv::AI::FSM);
    GELATOWER_REGISTER(Morv::ObjectPool);
    GELATOWER_REGISTER(Morv::TimeBasedActionManager);
    GELATOWER_REGISTER(Morv::BaseDataAsset);
    GELATOWER_REGISTER(Morv::BaseDataSO);
    GELATOWER_REGISTER(Morv::BaseDatabase);
    GELATOWER_REGISTER(Morv::BaseMigration);
    GELATOWER_REGISTER(Morv::DBMigrationManager);
    GELATOWER_REGISTER(Morv::UI::Popup);
    GELATOWER_REGISTER(Morv::UI::PopupManager);
    GELATOWER_REGISTER(Morv::SafeArea);
}

namespace Morv::UI {

// Each beside the checks it adds.
void addUIAnimatorChecks();
void addUIRatioFitterChecks();

// Popup and PopupManager belong to Morv::UI too but are listed in registerQualifiedTypes: the
// place of a class's GELATOWER_REFLECT decides its list, not the namespace of the class.
static void registerUiTypes() {
    GELATOWER_REGISTER(UIAnimator);
    GELATOWER_REGISTER(UIRatioFitter);
}

}  // namespace Morv::UI

namespace Morv {

// Each beside the checks it adds.
void addBasicAudioSOChecks();
// These are declared by hand, so a definition that is renamed or moved to another namespace shows
// up as a link error, not as a compile error here.
void addMusicSOChecks();
void addDeviceManagerChecks();
void addLocalizationDataChecks();

void registerFrameworkTypes() {
    static std::once_flag once;
    // Concurrent callers wait here until the first one has finished, so they too return with
    // everything registered. If the block throws, the flag stays unset and the next call runs the
    // whole block again from the top.
    std::call_once(once, [] {
        // Engine classes come before the framework classes that name them as their base, as
        // AudioManager does with platform::Component.
        platform::registerPlatformTypes();
        registerQualifiedTypes();
        UI::registerUiTypes();
        GELATOWER_REGISTER(AudioManager);
        GELATOWER_REGISTER(AudioSO);
        GELATOWER_REGISTER(BasicAudioSO);
        GELATOWER_REGISTER(MusicSO);
        GELATOWER_REGISTER(HorizontalCamera);
        GELATOWER_REGISTER(TriggerArea);
        GELATOWER_REGISTER(DeviceListSO);
        GELATOWER_REGISTER(DeviceManager);
        GELATOWER_REGISTER(PerformanceOverlay);
        GELATOWER_REGISTER(HapticDebugger);
        GELATOWER_REGISTER(HapticManager);
        GELATOWER_REGISTER(LocalizationData);
        GELATOWER_REGISTER(TextLocalization);
        GELATOWER_REGISTER(FirstSceneLoader);
        GELATOWER_REGISTER(SceneManager);
        GELATOWER_REGISTER(TransitionAgent);
        GELATOWER_REGISTER(TargetPoint);
        // The checks sit inside the guard with the registrations, so repeated calls do not add
        // them twice, and they come after the last class is registered.
        addBasicAudioSOChecks();
        addMusicSOChecks();
        addDeviceManagerChecks();
        addLocalizationDataChecks();
        UI::addUIAnimatorChecks();
        UI::addUIRatioFitterChecks();
    });
}

}  // namespace Morv
