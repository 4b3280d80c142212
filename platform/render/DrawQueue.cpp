#include "platform/render/DrawQueue.h"

#include <algorithm>
#include <tuple>

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace platform {

namespace {
// Grows geometrically, so that a slowly rising item count reallocates only now and then.
template <typename Vector>
void reserveFor(Vector& vector, size_t count) {
    if (vector.capacity() < count) vector.reserve(std::max(count, vector.capacity() * 2));
}
}  // namespace

void DrawQueue::clear() {
    queued_.clear();
    order_.clear();
    sorted_.clear();
    batches_.clear();
    batchStates_.clear();
    draws_.clear();
}

void DrawQueue::add(const DrawItem& item, bool transparent, float depth, float radius, uint64_t state) {
    const bool mirrored = glm::determinant(glm::mat3(item.world)) < 0.0f;
    const float underlay = !transparent && radius >= kUnderlayRadius ? radius : 0.0f;
    queued_.push_back(
        {item, transparent, mirrored, depth, underlay, static_cast<uint32_t>(queued_.size()), state});
}

void DrawQueue::build() {
    reserveFor(order_, queued_.size());
    order_.resize(queued_.size());
    for (uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
    std::sort(order_.begin(), order_.end(), [this](uint32_t l, uint32_t r) {
        const Entry& a = queued_[l];
        const Entry& b = queued_[r];
        if (a.transparent != b.transparent) return !a.transparent;
        if (a.transparent) {
            if (a.depth != b.depth) return a.depth > b.depth;
            return a.order < b.order;
        }
        // By mesh first: a back-end that draws without materials (a shadow pass) draws each mesh once.
        // Within a batch nearest first, so that depth testing rejects hidden pixels before shading them.
        return std::tie(a.underlay, a.item.mesh.index, a.item.mesh.generation, a.mirrored, a.state,
                        a.item.material.index, a.item.material.generation, a.depth, a.order) <
               std::tie(b.underlay, b.item.mesh.index, b.item.mesh.generation, b.mirrored, b.state,
                        b.item.material.index, b.item.material.generation, b.depth, b.order);
    });

    sorted_.clear();
    batches_.clear();
    batchStates_.clear();
    draws_.clear();
    // At most one batch and one draw per item: reserving that once per frame size keeps later frames
    // allocation-free however the batches split.
    reserveFor(sorted_, queued_.size());
    reserveFor(batches_, queued_.size());
    reserveFor(batchStates_, queued_.size());
    reserveFor(draws_, queued_.size());
    for (uint32_t index : order_) {
        const Entry& entry = queued_[index];
        const uint32_t position = static_cast<uint32_t>(sorted_.size());
        sorted_.push_back(entry.item);
        if (!batches_.empty()) {
            Batch& last = batches_.back();
            if (last.mesh == entry.item.mesh && last.material == entry.item.material &&
                last.transparent == entry.transparent && last.mirrored == entry.mirrored) {
                ++last.count;
                continue;
            }
        }
        batches_.push_back(
            {entry.item.mesh, entry.item.material, position, 1, entry.transparent, entry.mirrored});
        batchStates_.push_back(entry.state);
    }

    for (uint32_t index = 0; index < batches_.size(); ++index) {
        const Batch& batch = batches_[index];
        const Entry& nearest = queued_[order_[batch.first]];  // a batch's first item is its nearest
        if (!draws_.empty()) {
            Draw& last = draws_.back();
            const Batch& previous = batches_[index - 1];
            if (previous.mesh == batch.mesh && previous.transparent == batch.transparent &&
                previous.mirrored == batch.mirrored && batchStates_[index - 1] == batchStates_[index]) {
                ++last.batchCount;
                last.count += batch.count;
                last.depth = std::min(last.depth, nearest.depth);
                continue;
            }
        }
        draws_.push_back(
            {index, 1, batch.first, batch.count, nearest.depth, nearest.underlay, batch.transparent});
    }
    const auto opaqueEnd =
        std::find_if(draws_.begin(), draws_.end(), [](const Draw& draw) { return draw.transparent; });
    // The others nearest first, the underlays after them in item order (smallest first). std::sort, as a
    // stable sort would take a buffer from the heap every frame.
    std::sort(draws_.begin(), opaqueEnd, [](const Draw& a, const Draw& b) {
        const float aDepth = a.underlay > 0.0f ? 0.0f : a.depth, bDepth = b.underlay > 0.0f ? 0.0f : b.depth;
        return std::tie(a.underlay, aDepth, a.firstBatch) < std::tie(b.underlay, bDepth, b.firstBatch);
    });
}

}  // namespace platform
