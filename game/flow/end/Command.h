#pragma once
// Command<T, K>: a piece of work started with its data and two callbacks, one for the end of the whole
// work and one for the end of each step; both receive a K. Subclasses override execute; the base throws
// std::logic_error "[Command::execute] Execute method must be overrided!".

#include <functional>
#include <stdexcept>

template <typename T, typename K>
class Command {
  public:
    using Callback = std::function<void(K)>;

    virtual ~Command() = default;

    virtual void execute(T data, Callback onComplete, Callback onStepComplete) {
        (void)data;
        (void)onComplete;
        (void)onStepComplete;
        throw std::logic_error("[Command::execute] Execute method must be overrided!");
    }
};
