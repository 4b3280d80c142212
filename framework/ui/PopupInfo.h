#pragma once
// PopupInfo: one authored entry of the PopupManager's list, a pop-up and the id it is opened by.

#include <string>

#include "framework/ui/Popup.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"

namespace Morv::UI {

struct PopupInfo {
    std::string popupId;
    platform::Ref<Popup> popup;

    static void reflect(platform::StructBuilder<PopupInfo>& s);
};

}  // namespace Morv::UI
