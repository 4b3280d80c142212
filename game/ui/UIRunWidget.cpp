/*
 * Fades a CanvasGroup out when a level ends and restores it at once when the next one loads,
 * listening only between onEnable and onDisable. Both handlers look the group up at the moment of
 * the event and share _fade, the handle of the last fade started.
 */
#include "game/ui/UIRunWidget.h"

#include "framework/core/MorvExtensions.h"
#include "platform/animation/Tween.h"
#include "platform/reflection/Reflect.h"
#include "platform/ui/CanvasGroup.h"

GELATOWER_REFLECT(UIRunWidget, platform::Component) {
    type.field("_fadeSeconds", &UIRunWidget::_fadeSeconds, platform::Access::Private);
}

void UIRunWidget::onEnable() {
    Morv::MorvExtensions::addListener(this, Events::LEVEL_LOADED, &UIRunWidget::onLevelLoaded);
    Morv::MorvExtensions::addListener(this, Events::END_OF_LEVEL, &UIRunWidget::onEndOfLevel);
}

void UIRunWidget::onDisable() {
    Morv::MorvExtensions::removeListener(this, Events::LEVEL_LOADED, &UIRunWidget::onLevelLoaded);
    Morv::MorvExtensions::removeListener(this, Events::END_OF_LEVEL, &UIRunWidget::onEndOfLevel);
}

void UIRunWidget::onLevelLoaded(platform::SceneObject*, LevelLoadedEvent&) {
    // Stopped first: a fade still running would go on lowering the alpha after the line below sets
    // it to 1.
    platform::Tween::stop(_fade);
    if (platform::CanvasGroup* group = getComponent<platform::CanvasGroup>()) group->setAlpha(1.0f);
}

void UIRunWidget::onEndOfLevel(platform::SceneObject*, LevelEndEvent&) {
    if (platform::CanvasGroup* group = getComponent<platform::CanvasGroup>()) {
        platform::Tween::stop(_fade);
        _fade = platform::Tween::alpha(*group, 0.0f, _fadeSeconds);
    }
}
