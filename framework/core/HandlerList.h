#pragma once
// The handler lists the Dispatcher keeps, one per (event name, listener key): an ordered invocation list of
// one payload type behind a type-erased base, so that one listener map holds lists of several payload
// types and a mismatch is found at add, remove and delivery.
//
// The entries are shared copy-on-write: an invocation holds the entries it started with, so handlers may
// add or remove (themselves included) while it runs; changes apply from the next invocation on.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/EventHandler.h"
#include "platform/core/TypeName.h"

namespace Morv {

class HandlerListBase {
  public:
    virtual ~HandlerListBase() = default;
    // Identifies the payload type.
    const void* payloadTag() const { return payloadTag_; }
    // The list's type name, for mismatch messages: "Morv::EventHandler<bool>".
    std::string typeText() const { return typeText_(); }

  protected:
    HandlerListBase(const void* payloadTag, std::string (*typeText)())
        : payloadTag_(payloadTag), typeText_(typeText) {}

  private:
    const void* payloadTag_;
    std::string (*typeText_)();
};

template <typename TEventData>
class HandlerList final : public HandlerListBase {
  public:
    HandlerList() : HandlerListBase(&tag, &text), entries_(std::make_shared<Entries>()) {}

    // The list behind `base` when it holds this payload type, else nullptr.
    static HandlerList* cast(HandlerListBase* base) {
        return base && base->payloadTag() == &tag ? static_cast<HandlerList*>(base) : nullptr;
    }

    // Appends; the same handler twice is called twice.
    void add(const EventHandler<TEventData>& handler) { writable().push_back(handler); }
    // Takes out the last matching entry; a handler that is not listed changes nothing.
    void remove(const EventHandler<TEventData>& handler) {
        auto found = std::find(entries_->rbegin(), entries_->rend(), handler);
        if (found == entries_->rend()) return;
        const auto index = static_cast<size_t>(std::distance(found, entries_->rend()) - 1);
        Entries& entries = writable();
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
    }
    bool empty() const { return entries_->empty(); }
    size_t size() const { return entries_->size(); }

    // Calls every entry in the order of addition. An exception from a handler ends the call.
    void invoke(platform::SceneObject* sender, Event<TEventData>& eventData) const {
        const std::shared_ptr<const Entries> held = entries_;
        for (const EventHandler<TEventData>& handler : *held) handler(sender, eventData);
    }

  private:
    using Entries = std::vector<EventHandler<TEventData>>;

    Entries& writable() {
        if (entries_.use_count() > 1) entries_ = std::make_shared<Entries>(*entries_);
        return *entries_;
    }

    static inline const char tag = 0;
    static std::string text() { return platform::typeName<EventHandler<TEventData>>(); }

    std::shared_ptr<Entries> entries_;
};

}  // namespace Morv
