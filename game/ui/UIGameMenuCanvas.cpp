#include "game/ui/UIGameMenuCanvas.h"

#include <string>

#include "framework/core/MorvExtensions.h"
#include "game/flow/CharacterBuilder.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/RoadManager.h"
#include "platform/reflection/Reflect.h"

namespace {

void setShown(platform::Component* element, bool shown) {
    if (element) element->sceneObject().setActive(shown);
}

}  // namespace

void UIGameMenuCanvas::awake() {
    UIBaseMenuCanvas::awake();
    if (platform::Button* retry = _retryBtn.get())
        retry->onClick().subscribe(*this, [this] { onRetryAction(); });
    if (platform::Button* next = _nextBtn.get()) next->onClick().subscribe(*this, [this] { onNextAction(); });
}

void UIGameMenuCanvas::onEnable() {
    Morv::MorvExtensions::addListener(this, Events::LEVEL_LOADED, &UIGameMenuCanvas::onLevelLoaded);
    Morv::MorvExtensions::addListener(this, Events::LEVEL_COMPLETED, &UIGameMenuCanvas::onLevelCompleted);
    Morv::MorvExtensions::addListener(this, Events::LEVEL_FAILED, &UIGameMenuCanvas::onLevelFailed);
}

void UIGameMenuCanvas::onDisable() {
    Morv::MorvExtensions::removeListener(this, Events::LEVEL_LOADED, &UIGameMenuCanvas::onLevelLoaded);
    Morv::MorvExtensions::removeListener(this, Events::LEVEL_COMPLETED, &UIGameMenuCanvas::onLevelCompleted);
    Morv::MorvExtensions::removeListener(this, Events::LEVEL_FAILED, &UIGameMenuCanvas::onLevelFailed);
}

void UIGameMenuCanvas::onLevelLoaded(platform::SceneObject*, LevelLoadedEvent&) {
    refresh();
}

void UIGameMenuCanvas::onLevelCompleted(platform::SceneObject*, LevelEndEvent&) {
    showSuccess();
}

void UIGameMenuCanvas::onLevelFailed(platform::SceneObject*, LevelEndEvent&) {
    showFailure();
}

void UIGameMenuCanvas::refresh() {
    _levelManager = LevelManager::instance();
    if (LevelManager* levels = _levelManager.get())
        if (platform::Text* text = _levelText.get())
            text->setText("Level " + std::to_string(levels->level()));
    hideImages();
}

void UIGameMenuCanvas::hideImages() {
    setShown(_levelFailure.get(), false);
    setShown(_levelSuccess.get(), false);
    setShown(_retryBtn.get(), false);
    setShown(_nextBtn.get(), false);
}

void UIGameMenuCanvas::showFailure() {
    showResult(false);
}

void UIGameMenuCanvas::showSuccess() {
    showResult(true);
}

void UIGameMenuCanvas::showResult(bool success) {
    setShown(_levelFailure.get(), !success);
    setShown(_retryBtn.get(), !success);
    setShown(_levelSuccess.get(), success);
    setShown(_nextBtn.get(), success);
}

void UIGameMenuCanvas::onNextAction() {
    if (GameManager* game = GameManager::instance()) game->nextLevel();
}

void UIGameMenuCanvas::onRetryAction() {
    if (GameManager* game = GameManager::instance()) game->retryLevel();
}

GELATOWER_REFLECT(UIGameMenuCanvas, Morv::UI::UIBaseMenuCanvas<UIMenuType>) {
    type.field("_levelText", &UIGameMenuCanvas::_levelText, platform::Access::Private)
        .field("_levelFailure", &UIGameMenuCanvas::_levelFailure, platform::Access::Private)
        .field("_levelSuccess", &UIGameMenuCanvas::_levelSuccess, platform::Access::Private)
        .field("_retryBtn", &UIGameMenuCanvas::_retryBtn, platform::Access::Private)
        .field("_nextBtn", &UIGameMenuCanvas::_nextBtn, platform::Access::Private);
}
