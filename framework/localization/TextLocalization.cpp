/*
 * Translates a text widget once at start and again whenever another key is given, both times
 * through Localization::localized.
 */
#include "framework/localization/TextLocalization.h"

#include "framework/localization/Localization.h"
#include "platform/core/SceneObject.h"
#include "platform/reflection/Reflect.h"

namespace Morv {

void TextLocalization::start() {
    _text = getComponent<platform::Text>();
    platform::Text* text = _text.get();
    if (!text) return;
    // Taken before setText below, which replaces the authored text that serves as the key.
    if (_localizationKey.empty()) _localizationKey = text->text();
    text->setText(Localization::localized(_localizationKey));
}

void TextLocalization::updateLocalizationKey(const std::string& key) {
    // Until start() has found the widget, this does nothing.
    if (platform::Text* text = _text.get()) text->setText(Localization::localized(key));
}

GELATOWER_REFLECT(Morv::TextLocalization, platform::Component) {
    type.field("_localizationKey", &TextLocalization::_localizationKey, platform::Access::Private);
}

}  // namespace Morv
