#pragma once
// Signal<Args...>: a list of callbacks that cannot dangle. Every connection either names an owner object,
// and is dropped once that owner is destroyed or queued for destruction, or is held by the ScopedConnection
// it returns and ends when that goes out of scope:
//
//   button.onClick().subscribe(*this, [this] { play(); });       // lives as long as this component
//   ScopedConnection c = Screen::layoutChanged().subscribe([&] { ++heard; });   // lives as long as `c`
//
// Emitting calls the callbacks in the order they were connected, each through the engine's guarded call:
// one that throws is logged as "[Engine::<signal name>] <owner, else sender> threw: ..." and the others
// still run. Callbacks may connect or disconnect (themselves or others) while an emit runs; one removed
// during an emit is not called afterwards, one added is first called by the next emit. Emitting does not
// allocate. Main thread only.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/GuardedCall.h"
#include "platform/core/Object.h"
#include "platform/core/ObjectId.h"

namespace platform {

// The part of a signal a ScopedConnection can reach; it outlives the signal only as long as connections
// hold it.
class SignalConnections {
  public:
    virtual ~SignalConnections() = default;
    virtual void disconnect(int token) = 0;
};

// Holds one connection and ends it when destroyed or reset. Move-only; harmless after the signal is gone.
class [[nodiscard]] ScopedConnection {
  public:
    ScopedConnection() = default;
    ScopedConnection(std::weak_ptr<SignalConnections> signal, int token)
        : signal_(std::move(signal)), token_(token) {}
    ScopedConnection(ScopedConnection&& other) noexcept
        : signal_(std::move(other.signal_)), token_(std::exchange(other.token_, 0)) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            reset();
            signal_ = std::move(other.signal_);
            token_ = std::exchange(other.token_, 0);
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { reset(); }

    void reset() {
        if (auto signal = signal_.lock()) signal->disconnect(token_);
        signal_.reset();
        token_ = 0;
    }
    bool connected() const { return token_ != 0 && !signal_.expired(); }

  private:
    std::weak_ptr<SignalConnections> signal_;
    int token_ = 0;
};

template <typename... Args>
class Signal {
  public:
    using Callback = std::function<void(Args...)>;

    // `name` names the signal in failure lines ("onClick"); `sender`, the object it belongs to, names
    // the failing callback when it has no owner. A member signal may pass its object; it lives as long.
    explicit Signal(const char* name = "signal", const Object* sender = nullptr)
        : state_(std::make_shared<State>()), name_(name), sender_(sender) {}
    // Connections belong to one signal: a copy starts with none (and no sender), and assigning leaves the
    // target's own connections as they are. So a copied record or template field never shares listeners.
    Signal(const Signal& other) : state_(std::make_shared<State>()), name_(other.name_), sender_(nullptr) {}
    Signal& operator=(const Signal&) { return *this; }

    // Connects `callback` on behalf of `owner`: it is dropped once the owner is destroyed or queued for
    // destruction. Returns a token (never 0) for unsubscribe.
    int subscribe(const Object& owner, Callback callback) { return add(owner.id(), std::move(callback)); }
    // Connects `callback` for as long as the returned connection lives.
    ScopedConnection subscribe(Callback callback) {
        return ScopedConnection(state_, add(ObjectId{}, std::move(callback)));
    }
    // Unknown or already removed tokens are ignored.
    void unsubscribe(int token) { state_->disconnect(token); }

    void emit(Args... args) {
        State& s = *state_;
        // Keeps the list alive if a callback destroys the object this signal belongs to.
        std::shared_ptr<State> keep = state_;
        ++s.emitting;
        const size_t count = s.entries.size();
        for (size_t i = 0; i < count; ++i) {
            Entry& e = s.entries[i];
            if (e.token == 0) continue;
            const Object* subject = sender_;
            if (e.owner) {
                const Object* owner = Object::resolve(e.owner);
                if (!owner || owner->isDestroying()) {
                    s.remove(i);
                    continue;
                }
                subject = owner;
            }
            // Called through a second handle: the callback may disconnect itself, or connect others and
            // move the list.
            const std::shared_ptr<const Callback> callback = e.callback;
            guardedCall(subject, name_, [&] { (*callback)(args...); });
        }
        --s.emitting;
        s.compact();
        (void)keep;
    }

    // Connections still listed (owned ones whose owner has gone count until the next emit).
    size_t size() const {
        size_t n = 0;
        for (const Entry& e : state_->entries)
            if (e.token != 0) ++n;
        return n;
    }
    void clear() {
        for (size_t i = 0; i < state_->entries.size(); ++i) state_->remove(i);
        state_->compact();
    }

  private:
    struct Entry {
        int token = 0;  // 0: removed, waiting for the end of the emit that runs
        ObjectId owner;
        std::shared_ptr<const Callback> callback;
    };
    struct State final : SignalConnections {
        std::vector<Entry> entries;
        int lastToken = 0;
        int emitting = 0;
        bool holes = false;

        void disconnect(int token) override {
            if (token == 0) return;
            for (size_t i = 0; i < entries.size(); ++i)
                if (entries[i].token == token) {
                    remove(i);
                    break;
                }
            compact();
        }
        // Under an emit the entry (and its callback, which may be running) stays until the emit ends.
        void remove(size_t i) {
            entries[i].token = 0;
            holes = true;
        }
        void compact() {
            if (emitting > 0 || !holes) return;
            std::erase_if(entries, [](const Entry& e) { return e.token == 0; });
            holes = false;
        }
    };

    int add(ObjectId owner, Callback callback) {
        int token = ++state_->lastToken;
        state_->entries.push_back({token, owner, std::make_shared<const Callback>(std::move(callback))});
        return token;
    }

    std::shared_ptr<State> state_;
    const char* name_;
    const Object* sender_;
};

}  // namespace platform
