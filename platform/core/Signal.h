#pragma once
// Signal<Args...>: a list of callbacks with subscribe / unsubscribe by token. Emitting works on a copy of
// the list, so callbacks may subscribe or unsubscribe (themselves or others) while it runs; a callback
// removed during an emit is not called afterwards.

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

template <typename... Args>
class Signal {
  public:
    using Callback = std::function<void(Args...)>;

    // Returns a token (never 0) for unsubscribe.
    int subscribe(Callback callback) {
        int token = ++lastToken_;
        entries_.push_back({token, std::move(callback)});
        return token;
    }
    // Unknown or already removed tokens are ignored.
    void unsubscribe(int token) {
        std::erase_if(entries_, [token](const Entry& e) { return e.token == token; });
    }
    void emit(Args... args) {
        std::vector<Entry> snapshot = entries_;
        for (const Entry& e : snapshot) {
            bool stillSubscribed = std::any_of(entries_.begin(), entries_.end(),
                                               [&](const Entry& x) { return x.token == e.token; });
            if (stillSubscribed) e.callback(args...);
        }
    }
    size_t size() const { return entries_.size(); }
    void clear() { entries_.clear(); }

  private:
    struct Entry {
        int token;
        Callback callback;
    };
    std::vector<Entry> entries_;
    int lastToken_ = 0;
};

}  // namespace platform
