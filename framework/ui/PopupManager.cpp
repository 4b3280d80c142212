/*
 * Finds pop-ups by id, opens them and keeps the open ones in order for the back key. Closing takes
 * a round trip: CloseActivePopup only calls Hide, whose OnHiding calls OnPopupHiding, and that
 * removes the entry.
 */
#include "framework/ui/PopupManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/reflection/Reflect.h"

namespace Morv::UI {

void PopupManager::awake() {
    activePopups.clear();
    for (const PopupInfo& info : popupInfos)
        if (Popup* popup = info.popup.get()) popup->Initialize();
}

void PopupManager::update() {
    if (platform::Input::keyPressed(platform::Key::Escape)) CloseActivePopup();
}

void PopupManager::Show(const std::string& id, const PopupValues& inData, PopupClosed popupClosed) {
    for (const PopupInfo& info : popupInfos) {
        if (info.popupId != id) continue;
        if (Popup* popup = info.popup.get()) {
            popup->Show(inData, std::move(popupClosed));
            activePopups.emplace_back(popup);
        }
        // The first entry with the id ends the search, even when its pop-up is empty; then nothing
        // opens and nothing is logged.
        return;
    }
    platform::Log::error("[PopupController] Popup with id {0} does not exist", id);
}

void PopupManager::CloseActivePopup() {
    if (activePopups.empty()) return;
    Popup* newest = activePopups.back().get();
    // A newest pop-up that refuses the back key also shields the older ones below it.
    if (newest && newest->canAndroidBackClose) newest->Hide(true);
}

void PopupManager::OnPopupHiding(Popup& popup) {
    auto last = std::find_if(activePopups.rbegin(), activePopups.rend(),
                             [&](const platform::Ref<Popup>& open) { return open.get() == &popup; });
    // A reverse iterator's base() is one past its element, hence the extra step: in {A, B, A},
    // hiding A erases index 2.
    if (last != activePopups.rend()) activePopups.erase(std::next(last).base());
}

}  // namespace Morv::UI

GELATOWER_REFLECT(Morv::UI::PopupManager, platform::Component) {
    type.field("popupInfos", &Morv::UI::PopupManager::popupInfos);
}
