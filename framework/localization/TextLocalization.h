#pragma once
// TextLocalization: shows one text widget in the player's language. When first updated it takes the Text
// on its own object; an empty _localizationKey takes the widget's authored text as the key; the widget
// then shows localized(key). updateLocalizationKey(key) shows another key's text, leaving the authored key
// as it was. Without a Text on its object it does nothing.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflected.h"
#include "platform/ui/Text.h"

namespace Morv {

class TextLocalization : public platform::Component {
  public:
    const std::string& localizationKey() const { return _localizationKey; }
    void updateLocalizationKey(const std::string& key);

  protected:
    void start() override;

  private:
    GELATOWER_REFLECTED(TextLocalization);

    std::string _localizationKey;
    platform::Ref<platform::Text> _text;
};

}  // namespace Morv
