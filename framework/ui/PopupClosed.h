#pragma once
// PopupClosed: what a pop-up calls when it is hidden, with whether it was cancelled (closed by the back
// key, or by a caller that says so) and the values it hands back. PopupValues are the values passed to
// and from pop-ups; an empty list stands for "none".

#include <any>
#include <functional>
#include <vector>

namespace Morv::UI {

using PopupValues = std::vector<std::any>;
using PopupClosed = std::function<void(bool cancelled, const PopupValues& outData)>;

}  // namespace Morv::UI
