#pragma once
// HapticManager: the game's single entry point for haptic feedback, a keep-alive singleton placed in the
// first scene. Gameplay calls the class-wide operations (HapticManager::Feedback(type) and the timed
// ones below), which do nothing when there is no manager.
//
// feedback(type) passes the kind to the back-end unless the manager is switched off (isActive false) or
// the saved settings ask for no haptics (_saveData's disableHaptic, read at every feedback, so a change
// takes effect at once). Three timed modes play feedback over game time, each as at most one frame task
// of the manager; starting a mode again replaces its task, and the modes run independently:
//   repeat(type, count, interval)     ceil(count) feedbacks (none if count <= 0), the first at once,
//                                     `interval` seconds apart
//   createCustom(types, intervals)    for each k: wait intervals[k] (at least one frame), feedback types[k]
//   startHaptic(type, interval)       feedback, wait `interval`, forever, until stopHaptic
// Every timed feedback goes through feedback(), so switching off silences running tasks without stopping
// them.
//
// The back-end is the platform's (HapticBackend::platformDefault: the vibrator on Android, the native
// plugin on iOS, a game controller's rumble on a desktop) and is replaceable (setBackend; tests record).
// The last feedback played, with its game time, is kept for the debug panel, and handed to the authored
// debugger (_debugger), if any.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/SingletonDontDestroy.h"
#include "framework/data/BaseDataSO.h"
#include "framework/haptics/HapticBackend.h"
#include "framework/haptics/HapticDebugger.h"
#include "framework/haptics/HapticFeedbackType.h"
#include "platform/core/Ref.h"
#include "platform/core/TaskHandle.h"
#include "platform/reflection/Reflected.h"

namespace Morv {

class HapticManager : public SingletonDontDestroy<HapticManager> {
  public:
    HapticManager();
    ~HapticManager() override;

    // The instance operations of the same name, when a manager exists.
    static void Feedback(HapticFeedbackType type);
    static void Repeat(HapticFeedbackType type, float count, float interval);
    static void CreateCustom(const std::vector<HapticFeedbackType>& types,
                             const std::vector<float>& intervals);
    static void StartHaptic(HapticFeedbackType type, float interval);
    static void StopHaptic();

    void feedback(HapticFeedbackType type);
    // `interval`: seconds of game time.
    void repeat(HapticFeedbackType type, float count, float interval);
    // Throws std::invalid_argument "[HapticManageR::createCustom] type and interval list length is not
    // equal!" when the lists differ in length; nothing starts then.
    void createCustom(const std::vector<HapticFeedbackType>& types, const std::vector<float>& intervals);
    void startHaptic(HapticFeedbackType type, float interval);
    // Stops the startHaptic task, if there is one; its handle stays set.
    void stopHaptic();

    // Whether the back-end can play haptics on this device.
    bool isSupport();
    // Prepare and release the back-end (the iOS plugin's generators; nothing on Android or a desktop).
    void enable();
    void disable();

    // Master switch. Default true.
    bool isActive() const { return _isActive; }
    void setIsActive(bool active) { _isActive = active; }

    platform::TaskHandle conditionalRepetableTask() const { return _conditionalRepetableTask; }

    // The last feedback handed to the back-end: its kind, the game time it came at (seconds) and how many
    // have come since the manager was made (0: none yet, and the other two mean nothing).
    struct LastFeedback {
        HapticFeedbackType type = HapticFeedbackType::FeedbackLight;
        float time = 0.0f;
        uint64_t count = 0;
    };
    const LastFeedback& lastFeedback() const { return _lastFeedback; }

    // The debugger that gets a mark of each feedback played; empty for none.
    void setDebugger(platform::Ref<HapticDebugger> debugger) { _debugger = debugger; }

    // Never null: an empty pointer puts the silent back-end in.
    void setBackend(std::shared_ptr<HapticBackend> backend);
    HapticBackend& backend() const { return *_backend; }

  protected:
    // Asks the back-end for support once, before play, so that the device is looked up (a controller scan
    // on a desktop, the vibrator service on Android) before the first feedback rather than during it.
    void start() override;

  private:
    GELATOWER_REFLECTED(HapticManager);

    platform::Task C_Repeat(HapticFeedbackType type, float count, float interval);
    platform::Task C_Custom(std::vector<HapticFeedbackType> types, std::vector<float> intervals);
    platform::Task C_Conditional(HapticFeedbackType type, float interval);
    // Stops the task of `handle` if it still runs.
    void stop(platform::TaskHandle handle);

    bool _isActive = true;
    platform::Ref<HapticDebugger> _debugger;  // optional
    std::shared_ptr<BaseDataSO> _saveData;    // optional: the saved settings
    platform::TaskHandle _repeatTask;
    platform::TaskHandle _customTask;
    platform::TaskHandle _conditionalRepetableTask;
    std::shared_ptr<HapticBackend> _backend;
    LastFeedback _lastFeedback;
};

}  // namespace Morv
