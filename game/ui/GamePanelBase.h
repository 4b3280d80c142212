#pragma once
// GamePanelBase: a panel that shows and hides itself by activating and deactivating its own scene object.

#include "platform/core/Component.h"

class GamePanelBase : public platform::Component {
  public:
    void show();
    void hide();
};
