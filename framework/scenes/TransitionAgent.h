#pragma once
// TransitionAgent: the widgets of a scene change (the full-screen transition image, the loading bar with
// its background and a progress label) and the two halves of a transition, for the scene manager.
//
//   transitionIn:  the image is enabled and the transition animates it in; then the loading widgets are
//                  shown (bar at fill 0) when the transition says so, the transition's wait after the in
//                  part runs (game seconds, in a frame task), and the callback is called.
//   transitionOut: the loading widgets are hidden and the transition animates the image out; then the
//                  image is disabled and the callback is called.
//
// While the bar shows it climbs by itself every frame (FakeLoading) and follows the real progress that
// "SceneLoadingProgress" brings (a value of 0.5 or more counts as 1, and fills the bar at once); it never
// moves back and never passes 1. The progress label's text is authored and left alone.
//
// Its creation step only disables the image, the bar and its background: it neither registers as a
// singleton nor moves to the keep-alive area. It lives on a child of the scene manager's object, which
// keeps it for the whole run; the scene manager reaches it through its authored reference. It listens to
// "SceneLoadingProgress" from when it is enabled until the application quits.

#include <memory>

#include "framework/core/Event.h"
#include "framework/core/SingletonDontDestroy.h"
#include "framework/scenes/FakeLoading.h"
#include "framework/scenes/ISceneTransition.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Morv {

class TransitionAgent : public SingletonDontDestroy<TransitionAgent> {
  public:
    using Callback = ISceneTransition::Callback;

    void transitionIn(std::shared_ptr<ISceneTransition> transition, Callback onTransitionComplete);
    void transitionOut(std::shared_ptr<ISceneTransition> transition, Callback onTransitionComplete);

    bool showLoadingBar() const { return _showLoadingBar; }
    const FakeLoading& fakeLoading() const { return _fakeLoading; }
    platform::Image* transitionImage() const { return _transitionImage.get(); }
    platform::Image* loadingBar() const { return _loadingBar.get(); }

  protected:
    void awake() override;
    void onEnable() override;
    void update() override;
    void onApplicationQuit() override;

  private:
    GELATOWER_REFLECTED(TransitionAgent);

    void onSceneLoadingProgress(platform::SceneObject* sender, Event<float>& e);
    void showLoadingWidgets();
    void hideLoadingWidgets();
    void setLoadingWidgetsEnabled(bool enabled);
    platform::Task waitThenCall(float delay, Callback callback);

    platform::Ref<platform::Image> _transitionImage;
    platform::Ref<platform::Image> _loadingBar;  // fill amount 0..1
    platform::Ref<platform::Image> _loadingBarBG;
    platform::Ref<platform::Text> _progressText;
    float _transitionTotalTime = 0.0f;  // authored, not read
    bool _showLoadingBar = false;
    FakeLoading _fakeLoading;
    bool _listening = false;
};

}  // namespace Morv
