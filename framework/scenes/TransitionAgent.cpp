/*
 * Runs the covered part of a scene change: an ISceneTransition animates the image, and this code
 * switches the widgets around it and passes completion on through callbacks. transitionIn ends by
 * setting _showLoadingBar, which gates both sources of bar movement, the per-frame update and the
 * progress event. Both sources share the ratio held in _fakeLoading, so whichever is further ahead
 * leads. transitionOut clears the flag before the image starts to leave.
 */
#include "framework/scenes/TransitionAgent.h"

#include <algorithm>

#include "framework/core/MorvExtensions.h"
#include "framework/scenes/SceneManager.h"
#include "platform/core/Log.h"
#include "platform/core/Task.h"
#include "platform/reflection/Reflect.h"

namespace Morv {

namespace {

constexpr float kFullAtProgress = 0.5f;  // a reported progress from here on fills the bar

void enableWidget(platform::Component* widget, bool enabled) {
    if (widget) widget->setEnabled(enabled);
}

}  // namespace

void TransitionAgent::awake() {
    enableWidget(_transitionImage.get(), false);
    enableWidget(_loadingBar.get(), false);
    enableWidget(_loadingBarBG.get(), false);
}

// The flag keeps a repeated enable from registering the handler twice; it is cleared only when the
// application quits.
void TransitionAgent::onEnable() {
    if (_listening) return;
    _listening = true;
    MorvExtensions::addListener(this, SceneManager::SCENE_LOADING_PROGRESS,
                                &TransitionAgent::onSceneLoadingProgress);
}

void TransitionAgent::onApplicationQuit() {
    SingletonDontDestroy<TransitionAgent>::onApplicationQuit();
    if (!_listening) return;
    _listening = false;
    MorvExtensions::removeListener(this, SceneManager::SCENE_LOADING_PROGRESS,
                                   &TransitionAgent::onSceneLoadingProgress);
}

void TransitionAgent::update() {
    if (!_showLoadingBar || !_fakeLoading.isReady()) return;
    _fakeLoading.updateCurrentRatio(_fakeLoading.currentRatio() + _fakeLoading._getRandomRatio());
    // The larger of the drawn fill and the ratio wins, so a fill of 0.4 stays when the ratio is
    // 0.35; the outer min caps the result at 1.
    if (platform::Image* bar = _loadingBar.get())
        bar->setFillAmount(std::min(std::max(bar->fillAmount(), _fakeLoading.currentRatio()), 1.0f));
}

void TransitionAgent::onSceneLoadingProgress(platform::SceneObject*, Event<float>& e) {
    if (!_showLoadingBar) return;
    platform::Log::info("[TransitionAgent::onSceneLoadingProgress] e.data: {0}", e.data());
    // Raised before the comparison: a reported 0.5 becomes 1 and beats a ratio of 0.6, while 0.3
    // would be ignored. The change is written into the event itself, so later readers of it see 1
    // too.
    if (e.data() >= kFullAtProgress) e.setData(1.0f);
    if (e.data() > _fakeLoading.currentRatio()) {
        if (platform::Image* bar = _loadingBar.get()) bar->setFillAmount(e.data());
        _fakeLoading.updateCurrentRatio(e.data());
    }
}

void TransitionAgent::transitionIn(std::shared_ptr<ISceneTransition> transition,
                                   Callback onTransitionComplete) {
    _fakeLoading.resetTimes();
    platform::Image* image = _transitionImage.get();
    // Holds the shared pointer so the transition is still there when its animation ends. It is
    // mutable because done is moved into the wait task, so it is meant to run once.
    auto covered = [this, transition, done = std::move(onTransitionComplete)]() mutable {
        _showLoadingBar = transition->showLoadingBar();
        if (_showLoadingBar)
            showLoadingWidgets();
        else
            hideLoadingWidgets();
        const float wait = transition->waitForSecAfterTransitionIn();
        // With a wait of zero or less, done runs inside this same call, not in a later frame.
        if (wait > 0.0f)
            startTask(waitThenCall(wait, std::move(done)));
        else if (done)
            done();
    };
    if (!image) {
        platform::Log::warning(
            "[TransitionAgent::transitionIn] No transition image: the scene changes uncovered");
        // The loading widgets and the wait still apply without an image.
        covered();
        return;
    }
    image->setEnabled(true);
    try {
        transition->onTransitionIn(*image, std::move(covered));
    } catch (...) {
        // Nothing covers the screen, so nothing may take its presses either.
        image->setEnabled(false);
        // The caller still gets the error, for example the std::logic_error of a SceneTransition
        // subclass that lacks the override.
        throw;
    }
}

void TransitionAgent::transitionOut(std::shared_ptr<ISceneTransition> transition,
                                    Callback onTransitionComplete) {
    hideLoadingWidgets();
    platform::Image* image = _transitionImage.get();
    if (!image) {
        if (onTransitionComplete) onTransitionComplete();
        return;
    }
    transition->onTransitionOut(*image, [this, done = std::move(onTransitionComplete)] {
        // Looked up again because the image may be gone by the time the animation ends.
        enableWidget(_transitionImage.get(), false);
        if (done) done();
    });
}

void TransitionAgent::showLoadingWidgets() {
    // Must come before restart, which is given the bar's fill: a 1 left from the previous load
    // would otherwise become the starting ratio.
    if (platform::Image* bar = _loadingBar.get()) bar->setFillAmount(0.0f);
    setLoadingWidgetsEnabled(true);
    platform::Image* bar = _loadingBar.get();
    _fakeLoading.restart(bar ? bar->fillAmount() : 0.0f);
}

void TransitionAgent::hideLoadingWidgets() {
    setLoadingWidgetsEnabled(false);
    _showLoadingBar = false;
}

void TransitionAgent::setLoadingWidgetsEnabled(bool enabled) {
    enableWidget(_loadingBar.get(), enabled);
    enableWidget(_loadingBarBG.get(), enabled);
    enableWidget(_progressText.get(), enabled);
}

// The callback is taken by value so that it lives in the coroutine frame across the wait.
platform::Task TransitionAgent::waitThenCall(float delay, Callback callback) {
    co_await platform::seconds(delay);
    if (callback) callback();
}

// Nothing in the code above assigns the widget references, so each use of them allows for null.
GELATOWER_REFLECT(Morv::TransitionAgent, platform::Component) {
    type.field("_transitionImage", &TransitionAgent::_transitionImage, platform::Access::Private)
        .field("_loadingBar", &TransitionAgent::_loadingBar, platform::Access::Private)
        .field("_loadingBarBG", &TransitionAgent::_loadingBarBG, platform::Access::Private)
        .field("_progressText", &TransitionAgent::_progressText, platform::Access::Private)
        .field("_transitionTotalTime", &TransitionAgent::_transitionTotalTime, platform::Access::Private);
}

}  // namespace Morv
