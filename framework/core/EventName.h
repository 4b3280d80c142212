#pragma once
// EventName<TEventData>: an event name declared once together with the payload type its events carry.
//
//   static inline const EventName<bool> SOUND_CHANGED{"SOUND_CHANGED"};
//   MorvExtensions::addListener(this, SOUND_CHANGED, &Menu::onSoundChanged);  // takes Event<bool>&
//   MorvExtensions::dispatchEvent(*this, SOUND_CHANGED, true);
//
// The dispatcher files and delivers by the name's text, exactly as for a plain string name: a typed name
// and the same text given as a string reach the same listeners. What the type adds is checked while
// compiling: add, remove, dispatch and propagate (and the MorvExtensions helpers, and an Event built from
// the name) take the payload type from the name, so a handler or an event of another payload type is a
// compile error with the text of MORV_PAYLOAD_MISMATCH, where a string name leaves the mismatch to the
// run-time refusal the dispatcher logs. The text is not converted to a string implicitly, so a typed name
// cannot slip into a string overload unchecked: name() gives it for logs and comparisons.
//
// An event without payload declares std::monostate.

#include <string>
#include <type_traits>
#include <utility>

// The text of every compile-time payload check.
#define MORV_PAYLOAD_MISMATCH "the payload type is not the one declared with the event name (EventName<T>)"

namespace Morv {

template <typename TEventData>
class EventName {
  public:
    explicit EventName(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }

  private:
    std::string _name;
};

// Whether `TData` is the payload type `TNamed` declared with a name (exactly: handler lists are filed by
// their exact payload type).
template <typename TNamed, typename TData>
inline constexpr bool kPayloadMatches = std::is_same_v<TNamed, TData>;

}  // namespace Morv
