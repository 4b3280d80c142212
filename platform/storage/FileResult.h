#pragma once
// FileResult: what a storage operation reports (AtomicFile, PersistentData's folder operations, the save
// files): success with the value it produced, or one sentence naming the path and the system's reason
// ("Cannot open '/data/savedata/DataSO_0.sdata': No such file or directory"). A file that cannot be made,
// read or decoded is a result, not an exception; exceptions stay for programming errors.
//
//   FileResult<std::vector<uint8_t>> read = AtomicFile::read(path);
//   if (!read) return Log::warning("[Preferences::open] {0}", read.error);
//   use(read.value);
//
// A caller with nothing to add says logIfFailed(): the sentence goes to the error log under the name of
// the operation that failed ("[AtomicFile::read] Cannot open ..."). [[nodiscard]], so that no failure
// passes unseen.

#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace platform {

// Logs "[<operation>] <error>" as an error (FileResult::logIfFailed).
void logFileFailure(std::string_view operation, const std::string& error);

template <typename Value = std::monostate>
struct [[nodiscard]] FileResult {
    // The value produced; its default after a failure.
    Value value{};
    // Empty on success, else the sentence naming the path and the reason.
    std::string error;
    // The operation that failed ("AtomicFile::replace"), for the log; empty on success.
    std::string_view operation;

    static FileResult done(Value value = {}) { return {std::move(value), {}, {}}; }
    static FileResult failed(std::string_view operation, std::string error) {
        return {Value{}, std::move(error), operation};
    }
    // The same failure, for an operation that produces another kind of value.
    template <typename Other>
    static FileResult failed(const FileResult<Other>& failure) {
        return {Value{}, failure.error, failure.operation};
    }

    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
    // ok(), after logging the failure when there was one.
    bool logIfFailed() const {
        if (!ok()) logFileFailure(operation, error);
        return ok();
    }
};

}  // namespace platform
