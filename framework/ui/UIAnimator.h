#pragma once
// UIAnimator: a sprite flipbook for an image. One pass over the frames (_sprites, in order) takes
// _animationCompleteTime seconds of game time, each frame an equal share; with _loop (default true) the
// passes repeat, without it the pass ends on the last frame and _animate is cleared, so the animation does
// not run again when the component is re-enabled. With _controlManually the frames change only by
// nextFrame() and setFrame().
//
// A flipbook without frames (or without an image) shows nothing: the image is hidden and one warning
// names the object; --validate reports such content.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/reflection/Reflected.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteAsset.h"

namespace Morv::UI {

class UIAnimator : public platform::Component {
    GELATOWER_REFLECTED(UIAnimator)

  public:
    // The next frame, after the last the first.
    void nextFrame();
    // Shows frame `index`; an index outside the frames throws std::out_of_range
    // "[UIAnimator::setFrame(int _)] index:<index> is out of bounds."
    void setFrame(int index);

    // The frame on show: the animation's, or the one stepped to by hand; -1 before any.
    int shownFrame() const { return _shown; }
    bool animating() const { return _animate; }
    int frameCount() const { return static_cast<int>(_sprites.size()); }
    const std::vector<std::shared_ptr<platform::SpriteAsset>>& sprites() const { return _sprites; }

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    platform::Task C_Animate();
    void show(int index);
    // No frames or no image: hides the image and warns, once.
    bool hasNothingToShow();

    platform::Ref<platform::Image> _image;
    std::vector<std::shared_ptr<platform::SpriteAsset>> _sprites;
    float _animationCompleteTime = 1.0f;  // seconds for one pass
    bool _loop = true;
    bool _controlManually = false;
    bool _animate = true;
    int32_t _frameIndex = 0;
    int _shown = -1;
    bool _warned = false;
};

}  // namespace Morv::UI
