#pragma once
// Event<TEventData>: the envelope that travels through the Dispatcher, with one typed payload.
//
// stopPropagate starts false; a handler sets it to end bubbling (Dispatcher::propagate). Plain dispatch
// ignores it. The text form is "Event with type of data " and the payload type's short name.
// Built from a typed name (EventName<T>), the payload type must be the name's: Event<bool>(name, true)
// with a name declared for another type does not compile.

#include <string>
#include <utility>

#include "framework/core/EventName.h"
#include "framework/core/IEvent.h"
#include "framework/core/ShortTypeName.h"

namespace Morv {

template <typename TEventData>
class Event final : public IEvent {
  public:
    Event(std::string eventName, TEventData data)
        : _eventName(std::move(eventName)), _data(std::move(data)) {}
    template <typename TNamed>
    Event(const EventName<TNamed>& eventName, TEventData data)
        : _eventName(eventName.name()), _data(std::move(data)) {
        static_assert(kPayloadMatches<TNamed, TEventData>, MORV_PAYLOAD_MISMATCH);
    }

    const std::string& eventName() const override { return _eventName; }
    void setEventName(std::string eventName) { _eventName = std::move(eventName); }

    const TEventData& data() const { return _data; }
    TEventData& data() { return _data; }
    void setData(TEventData data) { _data = std::move(data); }

    bool stopPropagate() const { return _stopPropagate; }
    void setStopPropagate(bool stop) { _stopPropagate = stop; }

    std::string toString() const { return "Event with type of data " + shortTypeName<TEventData>(); }

  private:
    std::string _eventName;
    TEventData _data;
    bool _stopPropagate = false;
};

}  // namespace Morv
