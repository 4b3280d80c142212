#pragma once
// closeHoles: one ordered pass over a list whose removed members were left as null holes (so that leaving
// costs O(1) and nothing moves under a loop). The members that remain keep their order and are told their
// new places through `index(member)`, the int each member keeps for its place in this list.

#include <cstddef>
#include <vector>

namespace platform {

template <typename T, typename Index>
void closeHoles(std::vector<T*>& list, Index index) {
    size_t out = 0;
    for (T* member : list) {
        if (!member) continue;
        index(*member) = static_cast<int>(out);
        list[out++] = member;
    }
    list.resize(out);
}

}  // namespace platform
