#pragma once
// ClickCounter: counts the clicks of a button and shows the count in a text, so a press visibly does
// something. `format` is the text shown, with {0} replaced by the number of clicks so far; the text keeps
// its authored string until the first click.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace app {

class ClickCounter final : public platform::Component {
  public:
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Text> label;
    std::string format = "Clicked {0} times";

    int clicks() const { return clicks_; }

    void onEnable() override;
    void onDisable() override;

  private:
    void clicked();

    int clicks_ = 0;
    platform::ScopedConnection subscription_;  // to the button's clicks while enabled
};

}  // namespace app
