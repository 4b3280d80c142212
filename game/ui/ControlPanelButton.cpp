/*
 * Turns a click on the object's button into one call on the debug panel's controller. awake
 * subscribes press to the click, and press picks the call from the authored _action, so one
 * component class serves all the panel's buttons.
 */
#include "game/ui/ControlPanelButton.h"

#include "platform/reflection/Reflect.h"
#include "platform/ui/Button.h"

void ControlPanelButton::awake() {
    // Without a Button on the same object nothing is subscribed, and press runs only when called
    // directly.
    if (platform::Button* button = getComponent<platform::Button>())
        button->onClick().subscribe(*this, [this] { press(); });
}

void ControlPanelButton::press() {
    // The controller is looked up at each press, so a missing one makes the press do nothing.
    ControlPanelController* controller = _controller.get();
    if (!controller) return;
    // There is no default branch: a value outside the enum does nothing. Only the level and gold
    // cases pass _amount on.
    switch (_action) {
        case ControlPanelAction::HidePanel:
            controller->hidePanel();
            break;
        case ControlPanelAction::IncreaseLevel:
            controller->increaseLevel(_amount);
            break;
        case ControlPanelAction::IncreaseGold:
            controller->increaseGold(_amount);
            break;
        case ControlPanelAction::ResetSave:
            controller->resetSave();
            break;
        case ControlPanelAction::RateUs:
            controller->onRateUsPressed();
            break;
        case ControlPanelAction::MechanicComplete:
            controller->onMechanicCompletePressed();
            break;
        case ControlPanelAction::LevelComplete:
            controller->onLevelCompletePressed();
            break;
        case ControlPanelAction::LevelFailed:
            controller->onLevelFailedPressed();
            break;
    }
}

GELATOWER_REFLECT(ControlPanelButton, platform::Component) {
    type.field("_controller", &ControlPanelButton::_controller, platform::Access::Private)
        .field("_action", &ControlPanelButton::_action, platform::Access::Private)
        .field("_amount", &ControlPanelButton::_amount, platform::Access::Private);
}
