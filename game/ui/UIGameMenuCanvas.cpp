/*
 * Turns level events into the state of two result pop-ups and button taps into requests for a
 * level. Events arrive through the listeners that onEnable() adds and end in refresh() or
 * showResult(), which reach each pop-up through popupOf() on its picture. Taps run the other way,
 * past an isOpen() check to the game manager. A tap does not close its pop-up; that waits for the
 * next LEVEL_LOADED, so the two directions meet only through the event system.
 */
#include "game/ui/UIGameMenuCanvas.h"

#include <string>

#include "framework/core/MorvExtensions.h"
#include "framework/ui/PopupManager.h"
#include "game/audio/AudioPlayer.h"
#include "game/flow/CharacterBuilder.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/RoadManager.h"
#include "platform/reflection/Reflect.h"

namespace {

// Takes null because popupOf() returns it for an unset picture or one without a Popup. The
// isOpen() test lets hideImages() run at every level load without hiding a pop-up that is already
// closed.
void closePopup(Morv::UI::Popup* popup) {
    if (popup && popup->isOpen()) popup->Hide(false);
}

// Through the scene's pop-up manager, under the id it lists the pop-up by; directly when it lists none.
void openPopup(Morv::UI::Popup& popup) {
    // A second end event for the same level finds the pop-up open and does not show it again.
    if (popup.isOpen()) return;
    if (Morv::UI::PopupManager* manager = Morv::UI::PopupManager::instance())
        for (const Morv::UI::PopupInfo& info : manager->popupInfos)
            if (info.popup.get() == &popup) {
                // Entries are matched by the pop-up's address, and the first match ends the
                // search, so an entry listed twice shows it once.
                manager->Show(info.popupId);
                return;
            }
    popup.Show();
}

}  // namespace

void UIGameMenuCanvas::awake() {
    UIBaseMenuCanvas::awake();
    // A button acts only while its pop-up is open. The first tap loads a level, whose LEVEL_LOADED closes
    // the pop-up; while it scales away its button still takes taps, and those must not load another.
    if (platform::Button* retry = _retryBtn.get())
        retry->onClick().subscribe(*this, [this] {
            if (isOpen(_levelFailure)) onRetryAction();
        });
    if (platform::Button* next = _nextBtn.get())
        next->onClick().subscribe(*this, [this] {
            if (isOpen(_levelSuccess)) onNextAction();
        });
}

bool UIGameMenuCanvas::isOpen(const platform::Ref<platform::Image>& picture) {
    // The pop-up's own state comes first, because the picture can still be active in the scene
    // while the pop-up scales away.
    if (const Morv::UI::Popup* popup = popupOf(picture)) return popup->isOpen();
    const platform::Image* image = picture.get();
    return image && image->sceneObject().activeInHierarchy();
}

void UIGameMenuCanvas::onEnable() {
    // Adding the listeners here and not in awake() means a disabled menu does not react to level
    // events. Each pair must have its counterpart in onDisable(), or enabling the menu again would
    // register it twice.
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
    // Looked up at each refresh, so a manager that appeared or was replaced since the last level
    // is found. Without one the text keeps its previous words and the pop-ups still close.
    _levelManager = LevelManager::instance();
    if (LevelManager* levels = _levelManager.get())
        if (platform::Text* text = _levelText.get())
            text->setText("Level " + std::to_string(levels->level()));
    hideImages();
}

void UIGameMenuCanvas::hideImages() {
    closePopup(popupOf(_levelFailure));
    closePopup(popupOf(_levelSuccess));
}

Morv::UI::Popup* UIGameMenuCanvas::popupOf(const platform::Ref<platform::Image>& picture) {
    platform::Image* image = picture.get();
    return image ? image->getComponent<Morv::UI::Popup>() : nullptr;
}

void UIGameMenuCanvas::showFailure() {
    showResult(false);
}

void UIGameMenuCanvas::showSuccess() {
    showResult(true);
}

// With success true, the failure pop-up is closed first and the success pop-up opened after it, so
// the two results are not asked to be open together. A result without a Popup is skipped, but the
// other one is still closed.
void UIGameMenuCanvas::showResult(bool success) {
    closePopup(popupOf(success ? _levelFailure : _levelSuccess));
    if (Morv::UI::Popup* shown = popupOf(success ? _levelSuccess : _levelFailure)) openPopup(*shown);
}

void UIGameMenuCanvas::onNextAction() {
    // The click sounds even when there is no game manager to act on it.
    AudioPlayer::PlaySFX(AudioFX::ButtonClick);
    if (GameManager* game = GameManager::instance()) game->nextLevel();
}

void UIGameMenuCanvas::onRetryAction() {
    AudioPlayer::PlaySFX(AudioFX::ButtonClick);
    if (GameManager* game = GameManager::instance()) game->retryLevel();
}

GELATOWER_REFLECT(UIGameMenuCanvas, Morv::UI::UIBaseMenuCanvas<UIMenuType>) {
    // _levelManager is left out because refresh() finds it at run time.
    type.field("_levelText", &UIGameMenuCanvas::_levelText, platform::Access::Private)
        .field("_levelFailure", &UIGameMenuCanvas::_levelFailure, platform::Access::Private)
        .field("_levelSuccess", &UIGameMenuCanvas::_levelSuccess, platform::Access::Private)
        .field("_retryBtn", &UIGameMenuCanvas::_retryBtn, platform::Access::Private)
        .field("_nextBtn", &UIGameMenuCanvas::_nextBtn, platform::Access::Private);
}
