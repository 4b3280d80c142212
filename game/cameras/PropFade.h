#pragma once
// PropFade: makes a prop (machine, gate, obstacle) see-through while it stands between the camera and the
// runner, and opaque again once it is out of the way.
//
// Every frame after the updates the prop's renderers are boxed on screen (ScreenBox) from the camera the
// player sees, and so is the runner (once per frame, shared by every prop). The prop is in the way when
// its box overlaps the runner's, grown by _lookAhead of the screen height so that the fade has begun
// before the two meet, and begins nearer the camera than the runner ends. In the way, every renderer's
// alpha moves towards _seeThroughAlpha times its authored alpha; out of it, back to the authored alpha,
// each way in _fadeTime seconds of real time (a pause does not freeze a half-faded prop). The renderers are
// taken when the prop starts, and again when their number under the prop changes (a sell gate carries the
// cones it took); their boxes are kept, so a steady frame allocates nothing. A prop whose reach (the
// farthest corner of its renderers from its own position when they were taken, doubled for the parts that
// swing) keeps it wholly beyond the runner is out of the way without being boxed: most props of a level,
// most of the time.

#include <vector>

#include "game/utility/ScreenBox.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class MeshRenderer;
}

class PropFade : public platform::Component {
  public:
    // Alpha factor while in the way, 0..1. Default 0.3.
    float _seeThroughAlpha = 0.3f;
    // Seconds from opaque to see-through, and back. Default 0.08.
    float _fadeTime = 0.08f;
    // Margin around the runner's screen box, as a fraction of the screen height. Default 0.05.
    float _lookAhead = 0.05f;

    // The alpha factor now: 1 opaque, _seeThroughAlpha fully faded.
    float fade() const { return fade_; }
    // The player's view of the prop this frame, from the renderers taken at start.
    ScreenBox screenBox(const ScreenView& view) const;

    // The runner's box seen from the camera the player sees, computed once per frame; empty when there is
    // no runner or no camera. `view` receives that camera's view.
    static ScreenBox runnerBox(ScreenView& view);

  protected:
    void start() override;
    void lateUpdate() override;
    void onDisable() override;

  private:
    struct Part {
        platform::Ref<platform::MeshRenderer> renderer;
        float alpha = 1.0f;  // authored
        LocalBounds bounds;
    };
    void apply();
    void takeRenderers();
    // False when the prop cannot reach nearer the camera than the runner's far end along the view.
    bool mayBeInTheWay(const ScreenView& view, const ScreenBox& runner) const;

    std::vector<Part> parts_;
    float reach_ = 0.0f;  // world units, from the prop's own position
    float fade_ = 1.0f;
};
