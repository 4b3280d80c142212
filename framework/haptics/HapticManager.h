#pragma once
// HapticManager: the game's single entry point for haptic feedback, a keep-alive singleton placed in the
// first scene. Gameplay calls the class-wide HapticManager::Feedback(type), which does nothing when there
// is no manager; the manager passes the feedback to its back-end unless it is switched off (isActive).
//
// The back-end is replaceable (setBackend): a silent one by default on desktop, the device's on phones,
// a recording one in tests.

#include <memory>

#include "framework/core/SingletonDontDestroy.h"
#include "framework/haptics/HapticBackend.h"
#include "framework/haptics/HapticFeedbackType.h"
#include "platform/reflection/Reflected.h"

namespace Morv {

class HapticManager : public SingletonDontDestroy<HapticManager> {
  public:
    HapticManager();
    ~HapticManager() override;

    // The instance's feedback(type), when a manager exists.
    static void Feedback(HapticFeedbackType type);

    // Hands `type` to the back-end unless isActive is false.
    void feedback(HapticFeedbackType type);

    // Master switch. Default true.
    bool isActive() const { return _isActive; }
    void setIsActive(bool active) { _isActive = active; }

    // Never null: an empty pointer puts the silent back-end back.
    void setBackend(std::shared_ptr<HapticBackend> backend);
    HapticBackend& backend() const { return *_backend; }

  private:
    GELATOWER_REFLECTED(HapticManager);

    bool _isActive = true;
    std::shared_ptr<HapticBackend> _backend;
};

}  // namespace Morv
