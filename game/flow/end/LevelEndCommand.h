#pragma once
// LevelEndCommand: the end-of-level sequence, as a command. Its data is (character, score platform,
// multiplier); the multiplier is the configuration's packSize.
//
// execute: the head is the platform's head, the stack the character's stack system (each, when missing
// or inactive, the first active one a search finds: the first Head in the loaded scenes, the first
// StackSystem below the character; a search walks the row's nodes, milliseconds for a long row), and
// the step count the stack's node count times the multiplier, taken before anything is destroyed. The
// platform pulls the runner to its target point; then
//   - with steps: the platform eats the stack and raises the head; then the level is completed;
//   - without (an empty stack): the head looks sad; the level is failed.
// Sending the result calls onComplete with the command (as a std::any holding a LevelEndCommand*) and
// then dispatches LEVEL_COMPLETED or LEVEL_FAILED globally from the character's object (payload: the
// character). onStepComplete is kept and never called.
//
// abandon() drops a running sequence: nothing of it calls back or sends a result any more (the
// platform's own animations may still play out). The command lives in a shared_ptr, so a continuation
// that arrives after the command is gone does nothing.

#include <any>
#include <memory>
#include <tuple>

#include "game/flow/end/Command.h"
#include "platform/core/Ref.h"

class Character;
class ScorePlatform;

using LevelEndData = std::tuple<Character*, ScorePlatform*, int>;

class LevelEndCommand : public Command<LevelEndData, std::any>,
                        public std::enable_shared_from_this<LevelEndCommand> {
  public:
    // Throws std::invalid_argument "[LevelEndCommand::execute] A character and a score platform are
    // needed!" when either is missing, and std::logic_error "[LevelEndCommand::execute] The command must
    // be owned by a std::shared_ptr!" when it is not.
    void execute(LevelEndData data, Callback onComplete, Callback onStepComplete) override;
    void abandon();

    Character* character() const;
    ScorePlatform* scorePlatform() const;

  private:
    // The continuation of the run numbered `run`, for the platform's callbacks.
    std::function<void()> then(int run, std::function<void(LevelEndCommand&)> step);
    void sendResult(bool completed);

    platform::Ref<Character> _character;
    platform::Ref<ScorePlatform> _scorePlatform;
    Callback _onComplete;
    Callback _onStepComplete;
    // Counts started and abandoned runs; a continuation of an older run does nothing.
    int _run = 0;
};
