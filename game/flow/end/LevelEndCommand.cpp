/*
 * Runs the end of a level as a chain of callbacks: execute starts the platform's pull, the
 * continuation after it either starts the rise or fails the level, and both paths end in
 * sendResult. The run number holds the chain together: a continuation carries the number it was
 * made with, and execute, abandon and sendResult each raise _run, which silences older ones.
 * Character, platform and head are held through Refs and looked up again at each step, since they
 * may be gone when an animation ends.
 */
#include "game/flow/end/LevelEndCommand.h"

#include <stdexcept>

#include "framework/core/MorvExtensions.h"
#include "game/flow/end/ScorePlatform.h"
#include "game/runner/Character.h"
#include "game/runner/Head.h"
#include "game/shared/Events.h"
#include "game/stack/StackSystem.h"
#include "platform/core/SceneObject.h"

namespace {

bool active(const platform::Component* component) {
    return component && component->sceneObject().activeInHierarchy();
}

// Null when the search finds nothing either; the sequence then goes on without a rise.
Head* headFor(const ScorePlatform& platform) {
    Head* head = platform.head();
    return active(head) ? head : platform::SceneObject::findObjectOfType<Head>();
}

// The character keeps the first stack system below it, active or not; when that one is active it is
// also the first active one.
StackSystem* stackOf(const Character& character) {
    StackSystem* stack = character.stackSystem();
    return active(stack) ? stack : character.sceneObject().getComponentInChildren<StackSystem>();
}

}  // namespace

void LevelEndCommand::execute(LevelEndData data, Callback onComplete, Callback onStepComplete) {
    auto [character, platform, multiplier] = data;
    if (!character || !platform)
        throw std::invalid_argument(
            "[LevelEndCommand::execute] A character and a score platform are needed!");
    // Without an owner weak_from_this() is empty, so the continuations would find no command and
    // the sequence would stop silently after the pull. Both checks stand before ++_run, so a call
    // that throws leaves a running sequence untouched.
    if (weak_from_this().expired())
        throw std::logic_error("[LevelEndCommand::execute] The command must be owned by a std::shared_ptr!");
    // Takes over from a sequence still running: its continuations fall silent and its callbacks
    // are replaced without being called.
    const int run = ++_run;
    _character = character;
    _scorePlatform = platform;
    _onComplete = std::move(onComplete);
    _onStepComplete = std::move(onStepComplete);

    platform::Ref<Head> head(headFor(*platform));
    StackSystem* stack = stackOf(*character);
    // 12 nodes and a multiplier of 2 give 24 steps. No stack gives 0, which leads to the failed
    // result.
    const int stepCount = (stack ? stack->nodeCount() : 0) * multiplier;

    platform->moveCharacterToTargetPoint(
        *character, head.get(), stack, then(run, [head, stepCount](LevelEndCommand& command) {
            Character* runner = command._character.get();
            ScorePlatform* stage = command._scorePlatform.get();
            // A character or platform that vanished during the pull also ends in a failed result.
            if (stepCount != 0 && runner && stage) {
                stage->moveUpwards(
                    *runner, head.get(), stepCount,
                    command.then(command._run, [](LevelEndCommand& c) { c.sendResult(true); }));
                return;
            }
            if (Head* found = head.get()) found->playAnimation(HeadAnimation::Sad);
            command.sendResult(false);
        }));
}

// The weak pointer keeps a waiting animation from holding the command alive; the locked one keeps
// it alive while the step runs.
std::function<void()> LevelEndCommand::then(int run, std::function<void(LevelEndCommand&)> step) {
    return [weak = weak_from_this(), run, step = std::move(step)] {
        std::shared_ptr<LevelEndCommand> command = weak.lock();
        if (command && command->_run == run) step(*command);
    };
}

void LevelEndCommand::abandon() {
    ++_run;
    _onComplete = nullptr;
    _onStepComplete = nullptr;
}

void LevelEndCommand::sendResult(bool completed) {
    // The run is over: a stray continuation after this does nothing.
    ++_run;
    Callback onComplete = std::move(_onComplete);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly. This
    // happens before the call, so a callback stored meanwhile is not wiped.
    _onComplete = nullptr;
    if (onComplete) onComplete(std::any(this));
    // Looked up after onComplete has run: if the character is gone by then, no event is sent.
    if (Character* runner = _character.get())
        Morv::MorvExtensions::dispatchEvent(
            *runner,
            LevelEndEvent(completed ? Events::LEVEL_COMPLETED : Events::LEVEL_FAILED, std::any(runner)));
}

Character* LevelEndCommand::character() const {
    return _character.get();
}

ScorePlatform* LevelEndCommand::scorePlatform() const {
    return _scorePlatform.get();
}
