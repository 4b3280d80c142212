#pragma once
// PopupManager: opens the scene's pop-ups by id and closes the newest on the back key (Escape, or a
// phone's back button), if that pop-up allows it.
//
// When created it calls Initialize on every listed pop-up, in list order, so all start hidden; it does
// not register itself as the singleton's instance (instance() finds it by search). activePopups lists the
// open pop-ups, newest last; a pop-up opened twice is listed twice and each hide removes one entry.

#include <string>
#include <vector>

#include "framework/core/BaseSingleton.h"
#include "framework/ui/Popup.h"
#include "framework/ui/PopupInfo.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"

namespace Morv::UI {

class PopupManager : public BaseSingleton<PopupManager> {
    GELATOWER_REFLECTED(PopupManager)

  public:
    std::vector<PopupInfo> popupInfos;
    std::vector<platform::Ref<Popup>> activePopups;

    // Opens the pop-up listed under `id` (exact comparison) and appends it to activePopups; an id
    // that is not listed is logged as an error and opens nothing.
    void Show(const std::string& id) { Show(id, {}, {}); }
    void Show(const std::string& id, const PopupValues& inData) { Show(id, inData, {}); }
    void Show(const std::string& id, const PopupValues& inData, PopupClosed popupClosed);
    // Hides the newest open pop-up, cancelled, when it allows the back key; otherwise nothing.
    void CloseActivePopup();
    // Removes the last occurrence of `popup` from activePopups, if any.
    void OnPopupHiding(Popup& popup);

  protected:
    void awake() override;
    // The back key closes the newest pop-up.
    void update() override;
};

}  // namespace Morv::UI
