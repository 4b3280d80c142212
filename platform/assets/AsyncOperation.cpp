#include "platform/assets/AsyncOperation.h"

namespace platform {

namespace {

// A nested task that looks once per frame; the loader marks the operation done at the start of a frame.
Task untilDone(std::shared_ptr<AsyncOperation> operation) {
    while (operation && !operation->isDone()) co_await nextFrame();
}

}  // namespace

Task operator co_await(std::shared_ptr<AsyncOperation> operation) {
    return untilDone(std::move(operation));
}

}  // namespace platform
