#pragma once

#include <vector>

#include "platform/core/CloseHoles.h"

namespace platform {

// The enabled members of one kind, in the order they were enabled. A member keeps its place in the list
// (`enabledIndex_`, -1 when out; T befriends this class), so leaving costs O(1): its slot is cleared and
// the holes close in one ordered pass at the next read. Disabling thousands in one frame is linear, and
// the remaining members keep their order, which is the draw order. Adding a member that is in already,
// or removing one that is out, changes nothing. The engine holds one list per kind (Engine::enabled).
template <typename T>
class EnabledList {
  public:
    void add(T& member) {
        if (member.enabledIndex_ >= 0) return;
        member.enabledIndex_ = static_cast<int>(members_.size());
        members_.push_back(&member);
    }

    void remove(T& member) {
        if (member.enabledIndex_ < 0) return;
        members_[member.enabledIndex_] = nullptr;
        member.enabledIndex_ = -1;
        holes_ = true;
    }

    // No holes, unless a member left while the caller walks the list; walkers skip null entries.
    const std::vector<T*>& members() {
        if (holes_) compact();
        return members_;
    }

  private:
    void compact() {
        closeHoles(members_, [](T& member) -> int& { return member.enabledIndex_; });
        holes_ = false;
    }

    std::vector<T*> members_;
    bool holes_ = false;
};

}  // namespace platform
