#pragma once
// EnabledLists: the engine's enabled lists, one EnabledList per component kind. A kind's list is made at
// its first use and lives as long as the engine, so a fresh engine starts with every list empty:
//
//   void MeshRenderer::onEnable() { Engine::current().enabled<MeshRenderer>().add(*this); }
//   for (MeshRenderer* r : MeshRenderer::all()) ...   // Engine::enabledMembers<MeshRenderer>()
//
// A kind is found by its kindSlot (KindSlot.h), so a lookup is an index and, after the first one,
// allocates nothing.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/EnabledList.h"
#include "platform/core/KindSlot.h"

namespace platform {

class EnabledLists {
  public:
    template <typename T>
    EnabledList<T>& of() {
        const size_t slot = kindSlot<T>();
        if (slot >= lists_.size()) lists_.resize(slot + 1);
        std::unique_ptr<Holder>& held = lists_[slot];
        if (!held) held = std::make_unique<Of<T>>();
        return static_cast<Of<T>&>(*held).list;
    }

  private:
    struct Holder {
        virtual ~Holder() = default;
    };
    template <typename T>
    struct Of final : Holder {
        EnabledList<T> list;
    };

    std::vector<std::unique_ptr<Holder>> lists_;
};

}  // namespace platform
