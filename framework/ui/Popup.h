#pragma once
// Popup: a pop-up window. Shown, it comes to the front of its siblings and its container scales up from
// 0.2 to 1 (animDuration seconds, animOpening ease); hidden, the container scales down to 0.1
// (animClosedDuration, animClosing) and the pop-up is deactivated when that ends. Hiding calls the
// PopupClosed callback given to Show and then OnHiding at once, without waiting for the animation; by
// default OnHiding tells the PopupManager, which drops the pop-up from its open list.
//
// Concrete pop-ups derive from Popup and override Initialize (deactivates it), OnShowing (nothing) and
// OnHiding. Showing a pop-up that is still closing stops the closing animation first, so that its end
// does not deactivate the pop-up just opened again.

#include <cstdint>

#include "framework/ui/PopupClosed.h"
#include "platform/animation/Ease.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"
#include "platform/ui/RectTransform.h"

namespace Morv::UI {

class Popup : public platform::Component {
    GELATOWER_REFLECTED(Popup)

  public:
    // The back key may close it (PopupManager::CloseActivePopup). Default true.
    bool canAndroidBackClose = true;
    // Seconds of the opening and closing scale animations.
    float animDuration = 0.3f;
    float animClosedDuration = 0.2f;
    platform::Ease animOpening = platform::Ease::OutBack;
    platform::Ease animClosing = platform::Ease::InBack;
    // The part that scales; without one the pop-up opens and closes at once.
    platform::Ref<platform::RectTransform> animContainer;
    // Called when the pop-up is hidden; empty for none.
    PopupClosed callback;

    bool CanAndroidBackClose() const { return canAndroidBackClose; }

    virtual void Initialize();
    // Show({}, {}).
    void Show() { Show({}, {}); }
    // Opens the pop-up; always true.
    bool Show(const PopupValues& inData, PopupClosed callback);
    // Hide(cancelled, {}).
    void Hide(bool cancelled) { Hide(cancelled, {}); }
    void Hide(bool cancelled, const PopupValues& outData);

    // Open: shown and not yet hidden.
    bool isOpen() const { return _open; }

  protected:
    virtual void OnShowing(const PopupValues& inData);
    virtual void OnHiding();

  private:
    bool _open = false;
};

}  // namespace Morv::UI
