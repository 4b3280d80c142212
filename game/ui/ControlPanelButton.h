#pragma once
// ControlPanelButton: wires the Button on its object to one operation of the debug panel, as content
// authors it: a press calls `_action` on `_controller`, with `_amount` for the level and gold steps.

#include <cstdint>

#include "game/ui/ControlPanelController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/EnumNames.h"
#include "platform/reflection/Reflected.h"

enum class ControlPanelAction : int32_t {
    HidePanel,
    IncreaseLevel,
    IncreaseGold,
    ResetSave,
    RateUs,
    MechanicComplete,
    LevelComplete,
    LevelFailed,
};
GELATOWER_ENUM_NAMES(ControlPanelAction, {ControlPanelAction::HidePanel, "HidePanel"},
                     {ControlPanelAction::IncreaseLevel, "IncreaseLevel"},
                     {ControlPanelAction::IncreaseGold, "IncreaseGold"},
                     {ControlPanelAction::ResetSave, "ResetSave"}, {ControlPanelAction::RateUs, "RateUs"},
                     {ControlPanelAction::MechanicComplete, "MechanicComplete"},
                     {ControlPanelAction::LevelComplete, "LevelComplete"},
                     {ControlPanelAction::LevelFailed, "LevelFailed"})

class ControlPanelButton : public platform::Component {
    GELATOWER_REFLECTED(ControlPanelButton)

  public:
    // What a press does now.
    void press();
    ControlPanelAction action() const { return _action; }

  protected:
    // Connects to the button's clicks for as long as this component lives.
    void awake() override;

  private:
    platform::Ref<ControlPanelController> _controller;
    ControlPanelAction _action = ControlPanelAction::HidePanel;
    int32_t _amount = 1;  // levels or gold per press
};
