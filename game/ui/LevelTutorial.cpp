/*
 * Decides on each level load whether the tutorial is due, then follows it frame by frame while it
 * shows. onLevelLoaded activates and resets it; update records the first touch in the save and
 * hides the object once the tutorial is no longer available.
 */
#include "game/ui/LevelTutorial.h"

#include "framework/core/MorvExtensions.h"
#include "game/data/Database.h"
#include "game/flow/LevelManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/reflection/Reflect.h"

void LevelTutorial::onEnable() {
    Morv::MorvExtensions::addListener(this, Events::LEVEL_LOADED, &LevelTutorial::onLevelLoaded);
}

void LevelTutorial::onDisable() {
    // Names the same event and method as onEnable, so that the pair matches.
    Morv::MorvExtensions::removeListener(this, Events::LEVEL_LOADED, &LevelTutorial::onLevelLoaded);
}

bool LevelTutorial::showing() const {
    const UITutorial* tutorial = _tutorial.get();
    // An inactive parent also counts as not showing, and update then does nothing.
    return tutorial && tutorial->sceneObject().activeInHierarchy();
}

void LevelTutorial::onLevelLoaded(platform::SceneObject*, LevelLoadedEvent&) {
    const LevelManager* levels = LevelManager::instance();
    // With _level 1, loading level 2 gives false, which hides a tutorial still open from before.
    const bool due = levels && levels->level() == _level && _tutorialSO && !_tutorialSO->swipeTutorialSeen;
    setShown(due);
    // Reset follows activation, so it acts on an object already switched on.
    if (due) _tutorial->reset();
}

void LevelTutorial::setShown(bool shown) {
    if (UITutorial* tutorial = _tutorial.get()) tutorial->sceneObject().setActive(shown);
}

void LevelTutorial::update() {
    UITutorial* tutorial = _tutorial.get();
    if (!tutorial || !showing()) return;
    // The seen flag keeps later touches from saving again, and is set before the save so that the
    // save contains it.
    if (tutorial->touched() && _tutorialSO && !_tutorialSO->swipeTutorialSeen) {
        _tutorialSO->swipeTutorialSeen = true;
        if (Morv::BaseDatabase* database = Database::instance()) database->saveGame();
    }
    // Checked apart from the touch, so the tutorial can stay visible for some frames after it.
    if (!tutorial->isAvailable()) setShown(false);
}

GELATOWER_REFLECT(LevelTutorial, platform::Component) {
    type.field("_tutorial", &LevelTutorial::_tutorial, platform::Access::Private)
        .field("_tutorialSO", &LevelTutorial::_tutorialSO, platform::Access::Private)
        .field("_level", &LevelTutorial::_level, platform::Access::Private);
}
