#pragma once
// EngineState: what the engine holds for the code built on it, one value per type, made (value-initialised)
// at its first use and destroyed with the engine, so a fresh engine is a fresh world and the engine names
// none of those types:
//
//   Engine::current().state<EnabledList<MeshRenderer>>()   the enabled renderers (Engine::enabled<T>)
//   Engine::current().state<RenderSettings::World>()       the sky, fog and ambient light being drawn
//
// A type's value is found by its kindSlot (KindSlot.h), so a lookup is an index and, after the first one,
// allocates nothing. Values go in the reverse order they were made.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/KindSlot.h"

namespace platform {

class EngineState {
  public:
    EngineState() = default;
    EngineState(const EngineState&) = delete;
    EngineState& operator=(const EngineState&) = delete;
    ~EngineState() {
        while (!made_.empty()) {
            held_[made_.back()].reset();
            made_.pop_back();
        }
    }

    template <typename T>
    T& get() {
        const size_t slot = kindSlot<T>();
        if (slot >= held_.size()) held_.resize(slot + 1);
        std::unique_ptr<Holder>& held = held_[slot];
        if (!held) {
            held = std::make_unique<Of<T>>();
            made_.push_back(slot);
        }
        return static_cast<Of<T>&>(*held).value;
    }

  private:
    struct Holder {
        virtual ~Holder() = default;
    };
    template <typename T>
    struct Of final : Holder {
        T value{};
    };

    std::vector<std::unique_ptr<Holder>> held_;  // indexed by kindSlot
    std::vector<size_t> made_;                   // slots in the order their values were made
};

}  // namespace platform
