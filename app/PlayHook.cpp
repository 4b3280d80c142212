/*
 * Turns the game's level events and the frame loop into summary entries and a decision to stop.
 * The event handlers set the state of the current level (levelRunning_, endNodes_, sinceEnded_),
 * and afterFrame() reads it once a frame to count frames and to time out. A level goes from
 * loaded, through an end that may be missing, to one result; an end or a result out of that order
 * is ignored. Nothing sets stop_ back to false, so a stop asked for in a handler holds until
 * afterFrame() returns it.
 */
#include "app/PlayHook.h"

#include "framework/core/Dispatcher.h"
#include "game/flow/CharacterBuilder.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/flow/LevelManager.h"
#include "game/flow/end/ScoreKeeper.h"
#include "game/runner/Character.h"
#include "game/shared/Events.h"
#include "game/shared/LevelSO.h"
#include "game/stack/StackSystem.h"
#include "platform/assets/SceneLoader.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace app {

// Subscribes the hook to the game's level events on the dispatcher, globally, for as long as it lives,
// on behalf of a scene object of its own in the keep-alive area.
class PlayHook::Listener {
  public:
    // owner_ is declared before the four handlers and so exists when they are built with it; keep
    // that order of members.
    explicit Listener(PlayHook& hook)
        : hook_(hook),
          owner_(ownerObject()),
          loaded_(owner_, [this](platform::SceneObject*, LevelLoadedEvent&) { hook_.onLevelLoaded(); }),
          ended_(owner_, [this](platform::SceneObject*, LevelEndEvent&) { hook_.onEndOfLevel(); }),
          completed_(owner_, [this](platform::SceneObject*, LevelEndEvent&) { hook_.onLevelResult(true); }),
          failed_(owner_, [this](platform::SceneObject*, LevelEndEvent&) { hook_.onLevelResult(false); }) {
        if (Morv::Dispatcher* dispatcher = Morv::Dispatcher::instance()) {
            dispatcher->add(Events::LEVEL_LOADED, loaded_);
            dispatcher->add(Events::END_OF_LEVEL, ended_);
            dispatcher->add(Events::LEVEL_COMPLETED, completed_);
            dispatcher->add(Events::LEVEL_FAILED, failed_);
        } else {
            platform::Log::warning("[PlayHook] No dispatcher: level results are not recorded");
        }
    }
    ~Listener() {
        // With the engine already gone the dispatcher is not touched, so the hook can be destroyed
        // after the engine.
        if (!platform::Engine::exists()) return;
        if (Morv::Dispatcher* dispatcher = Morv::Dispatcher::instance()) {
            dispatcher->remove(Events::LEVEL_LOADED, loaded_);
            dispatcher->remove(Events::END_OF_LEVEL, ended_);
            dispatcher->remove(Events::LEVEL_COMPLETED, completed_);
            dispatcher->remove(Events::LEVEL_FAILED, failed_);
        }
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

  private:
    static platform::SceneObject& ownerObject() {
        platform::SceneObject& object = platform::SceneObject::create("PlayHook");
        platform::Engine::current().moveToKeepAlive(object);
        return object;
    }

    PlayHook& hook_;
    platform::SceneObject& owner_;
    Morv::EventHandler<GameManager*> loaded_;
    Morv::EventHandler<std::any> ended_;
    Morv::EventHandler<std::any> completed_;
    Morv::EventHandler<std::any> failed_;
};

PlayHook::PlayHook(RunSummary& summary, std::shared_ptr<LevelSO> levelFile, std::optional<int> levels,
                   bool autoplay)
    : summary_(summary), levelFile_(std::move(levelFile)), levels_(levels), autoplay_(autoplay) {}

// Defined here because deleting the Listener needs its complete type, which the header only
// declares.
PlayHook::~PlayHook() = default;

void PlayHook::started() {
    sceneLoaded_ = platform::Application::sceneLoaded().subscribe(
        [this](platform::Scene&, platform::LoadSceneMode) { onSceneLoaded(); });
    listener_ = std::make_unique<Listener>(*this);
    sounds_.start();
    if (autoplay_) view_.emplace(summary_.view.emplace());
}

void PlayHook::onSceneLoaded() {
    // Found without the singleton getters, which would log for the boot scene's lack of them.
    gameManager_ = platform::SceneObject::findObjectOfType<GameManager>();
    // gameManager_ is looked up before this return because afterFrame() watches it for a refused
    // level with or without a level file.
    if (!levelFile_) return;
    if (auto* manager = platform::SceneObject::findObjectOfType<LevelManager>())
        manager->setLevels({levelFile_});
    else
        platform::Log::warning("[PlayHook] No level manager in the loaded scene: the level file is not used");
}

void PlayHook::beforeFrame(int) {
    if (autoplay_) autopilot_.beforeFrame();
}

bool PlayHook::afterFrame(int) {
    // The failed_ test keeps the error to one line, should the run get more frames after it.
    if (const platform::SceneLoader* loader = platform::Engine::running<platform::SceneLoader>();
        loader && loader->failedLoads() > 0 && !failed_) {
        platform::Log::error("[PlayHook] A scene failed to load; the run stops");
        failed_ = stop_ = true;
    }
    if (const GameManager* game = gameManager_.get(); game && game->levelRefused() && !failed_) {
        platform::Log::error("[PlayHook] The level was refused; the run stops");
        failed_ = stop_ = true;
    }
    // One counter moves per frame of a running level: of 100 frames with 30 paused, levelFrames_
    // gets 70 and pausedFrames 30. levelFrames_ starts again at each load, while pausedFrames adds
    // up over the run.
    if (levelRunning_) ++(platform::Time::timeScale() > 0.0f ? levelFrames_ : summary_.pausedFrames);
    if (view_) view_->afterFrame(levelRunning_ && !endNodes_);
    // Counted up before the test, so the 600th call after the end or result stops the run.
    // levelRunning_ tells the two cases apart: still true, the end came without a result; false,
    // the result came but no new level.
    if (sinceEnded_ && ++*sinceEnded_ >= kEndedTimeoutFrames) {
        platform::Log::warning(levelRunning_
                                   ? "[PlayHook] The level ended without a result; the run stops"
                                   : "[PlayHook] No level followed the one that ended; the run stops");
        sinceEnded_.reset();
        stop_ = true;
    }
    return stop_;
}

void PlayHook::onLevelLoaded() {
    levelFrames_ = 0;
    levelRunning_ = true;
    endNodes_.reset();
    sinceEnded_.reset();
    if (view_) view_->levelLoaded();
    if (autoplay_) autopilot_.levelLoaded();
}

void PlayHook::onEndOfLevel() {
    // The road's end and the score platform may both announce it: the first counts.
    if (!levelRunning_ || endNodes_) return;
    endNodes_ = nodeCount();
    sinceEnded_ = 0;
    if (autoplay_) autopilot_.levelEnded();
}

void PlayHook::onLevelResult(bool completed) {
    if (!levelRunning_) return;
    levelRunning_ = false;
    // Starts the wait again: a result 400 frames after the end still leaves the full 600 for the
    // next level to load.
    sinceEnded_ = 0;
    if (autoplay_) autopilot_.levelEnded();
    LevelResult result;
    if (LevelManager* manager = LevelManager::instance()) {
        result.number = manager->level();
        result.index = manager->levelIndex();
    }
    // The count from the end wins, even when it is 0, since the optional is tested and not the
    // number: 12 nodes at the end and none at the result are recorded as 12.
    result.nodes = endNodes_ ? *endNodes_ : nodeCount();
    result.result = completed ? LevelOutcome::Completed : LevelOutcome::Failed;
    if (ScoreKeeper* keeper = ScoreKeeper::instance())
        if (const std::optional<LevelScore>& score = keeper->settle(completed)) {
            result.multiplier = score->multiplier;
            result.score = score->score;
            result.stars = score->stars;
        }
    result.frames = levelFrames_;
    if (!completed) result.killedBy = killer();
    summary_.levels.push_back(result);
    if (levels_ && static_cast<int>(summary_.levels.size()) >= *levels_) stop_ = true;
}

// Climbs from the killing object and puts each name in front, stopping at the child of the object
// group, whose own name is left out. For level root, Track, Saw, Blade, a death on Blade first
// gives "Blade", then "Saw/Blade", where the grandparent holds the Level. It also stops where
// there is no grandparent, and is empty when no killer is known.
std::string PlayHook::killer() const {
    GameManager* game = GameManager::instance();
    Character* character = game && game->characterBuilder() ? game->characterBuilder()->character() : nullptr;
    std::string path;
    // From the obstacle's object up to the level's object group (Track, below the level's root).
    for (const platform::SceneObject* object = character ? character->killedBy() : nullptr; object;) {
        const platform::Transform* parent = object->transform().parent();
        const platform::Transform* above = parent ? parent->parent() : nullptr;
        path = path.empty() ? object->name() : object->name() + "/" + path;
        if (!above || above->sceneObject().getComponent<Level>()) break;
        object = &parent->sceneObject();
    }
    return path;
}

// Gives 0 when the game manager, builder, character or stack is absent.
int PlayHook::nodeCount() const {
    GameManager* game = GameManager::instance();
    Character* character = game && game->characterBuilder() ? game->characterBuilder()->character() : nullptr;
    StackSystem* stack = character ? character->stackSystem() : nullptr;
    return stack ? stack->nodeCount() : 0;
}

}  // namespace app
