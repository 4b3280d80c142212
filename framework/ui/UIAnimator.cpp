/*
 * Steps an Image through a list of sprites, by a timed task or by hand. On enabling, onEnable
 * either starts C_Animate or, with _controlManually, shows frame 0 and leaves the rest to
 * nextFrame and setFrame. All of them change the picture through show, which also records the
 * index on show. Disabling stops the task, and the next enabling begins at frame 0 again.
 */
#include "framework/ui/UIAnimator.h"

#include <stdexcept>
#include <string>

#include "platform/assets/ContentCheck.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/reflection/Reflect.h"

namespace Morv::UI {

namespace {

std::optional<platform::ContentProblem> checkAnimator(const UIAnimator& animator) {
    if (animator.frameCount() == 0)
        return platform::ContentProblem{"", "UIAnimator: a flipbook with at least one frame in _sprites"};
    // Reports only the first frame without a sprite.
    for (int i = 0; i < animator.frameCount(); ++i)
        if (!animator.sprites()[i])
            return platform::ContentProblem{
                "", "UIAnimator: a sprite for frame " + std::to_string(i) + " of _sprites"};
    return std::nullopt;
}

}  // namespace

void addUIAnimatorChecks() {
    platform::ContentCheck::add<UIAnimator>(checkAnimator);
}

void UIAnimator::onEnable() {
    _frameIndex = 0;
    if (hasNothingToShow()) return;
    if (!_controlManually)
        startTask(C_Animate());
    else
        show(0);
}

void UIAnimator::onDisable() {
    stopAllTasks();
}

// True tells the caller to stop, which also keeps the modulo and the division by the frame count
// away from zero.
bool UIAnimator::hasNothingToShow() {
    platform::Image* image = _image.get();
    if (image && !_sprites.empty()) return false;
    if (image) image->setEnabled(false);
    if (!_warned)
        platform::Log::warning("[UIAnimator::onEnable] {0} has no {1}: nothing is shown",
                               sceneObject().name(), image ? "frames" : "image");
    _warned = true;
    return true;
}

platform::Task UIAnimator::C_Animate() {
    const int n = frameCount();
    int k = 0;
    while (_animate) {
        show(k % n);
        // Four frames and a time of 1 second give 0.25 seconds each.
        co_await platform::seconds(_animationCompleteTime / static_cast<float>(n));
        ++k;
        // Tested after the wait, so the last frame also gets its full share: with three frames, k
        // reaches 3 once frame 2 has had its time.
        if (!_loop && k == n) _animate = false;
    }
}

void UIAnimator::nextFrame() {
    if (hasNothingToShow()) return;
    _frameIndex = (_frameIndex + 1) % frameCount();
    show(_frameIndex);
}

// With no frames every index throws, 0 included.
void UIAnimator::setFrame(int index) {
    if (index < 0 || index >= frameCount())
        throw std::out_of_range("[UIAnimator::setFrame(int _)] index:" + std::to_string(index) +
                                " is out of bounds.");
    show(index);
}

// The index must be valid, as it is not checked here. A missing sprite shows an empty one and
// still counts as shown; without an image _shown stays as it was.
void UIAnimator::show(int index) {
    platform::Image* image = _image.get();
    platform::SpriteAsset* sprite = _sprites[index].get();
    if (!image) return;
    image->setSprite(sprite ? sprite->sprite() : platform::Sprite{});
    _shown = index;
}

GELATOWER_REFLECT(Morv::UI::UIAnimator, platform::Component) {
    type.field("_image", &UIAnimator::_image, platform::Access::Private)
        .field("_sprites", &UIAnimator::_sprites, platform::Access::Private)
        .field("_animationCompleteTime", &UIAnimator::_animationCompleteTime, platform::Access::Private)
        .field("_loop", &UIAnimator::_loop, platform::Access::Private)
        .field("_controlManually", &UIAnimator::_controlManually, platform::Access::Private)
        .field("_animate", &UIAnimator::_animate, platform::Access::Private);
}

}  // namespace Morv::UI
