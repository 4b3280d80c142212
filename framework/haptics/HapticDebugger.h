#pragma once
// HapticDebugger: an optional component that keeps a mark (HapticFeedbackData) for each feedback the
// haptic manager plays, while the mark lasts, so that a debug overlay can draw them side by side. The
// manager hands it every feedback it lets through when the debugger is authored on it (_debugger).
// The engine has no immediate-mode debug layer yet, so nothing draws the marks on screen; marks() gives
// each one's box for whoever does.

#include <vector>

#include "framework/haptics/HapticFeedbackData.h"
#include "platform/core/Component.h"
#include "platform/reflection/Reflected.h"
#include "platform/render/OverlayItem.h"

namespace Morv {

class HapticDebugger : public platform::Component {
  public:
    // Adds a mark of `type`, starting now.
    void Feedback(HapticFeedbackType type);

    const std::vector<HapticFeedbackData>& lastFeedbacks() const { return _lastFeedbacks; }
    // The boxes of the live marks, oldest first (HapticFeedbackData::debug with the mark's index).
    std::vector<platform::OverlayQuad> marks() const;

    // The texture the boxes are filled with; empty: plain colour.
    platform::Texture debugTexture() const { return _debugTexture; }
    void setDebugTexture(platform::Texture texture) { _debugTexture = texture; }

  protected:
    void start() override;
    // Drops the marks that are complete.
    void update() override;

  private:
    GELATOWER_REFLECTED(HapticDebugger);

    platform::Texture _debugTexture{};
    std::vector<HapticFeedbackData> _lastFeedbacks;
};

}  // namespace Morv
