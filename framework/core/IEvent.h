#pragma once
// IEvent: what every event envelope exposes whatever its payload type.

#include <string>

namespace Morv {

class IEvent {
  public:
    virtual ~IEvent() = default;
    virtual const std::string& eventName() const = 0;
};

}  // namespace Morv
