#pragma once
// DrawQueue: the draw items of one frame, put in draw order and cut into batches and draws.
//
// Opaque items come first, grouped by mesh, then by draw state (what a back-end must set between draw
// calls: the texture and the shading features, DrawQueue::add's `state`), then by material, so that every
// repeated pair of mesh and material is one batch, nearest first within a batch so that hidden pixels fail
// the depth test early. Opaque items larger than kUnderlayRadius (the ground, the road) follow the other
// opaque ones, smallest first: they lie under everything else, so what stands on them is drawn first and
// depth testing skips the pixels of theirs it hides (on a software rasteriser the ground's shading is a
// sixth of a frame). Transparent items follow, farthest first by view depth; neighbours in that order
// that share mesh and material still form one batch, which keeps their order. Items with equal keys stay in
// submission order. Mirrored items (negative scale) are batched apart: their triangles wind the other way
// on screen.
//
// Neighbouring batches of one mesh and one draw state, whose materials differ only in what a back-end
// passes per instance (colour, texture offset and scale, the highlight), make one draw: one instanced draw
// call. Opaque draws other than the underlays are listed nearest first (by their nearest item), so that
// what stands in front is drawn before what it hides; the underlays follow in item order, then the
// transparent draws. Buffers are kept between frames: after the first frames of a given size, queuing and
// sorting allocate nothing.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/DrawItem.h"

namespace platform {

class DrawQueue {
  public:
    struct Batch {
        Mesh mesh;
        Material material;
        uint32_t first = 0;  // index into items()
        uint32_t count = 0;
        bool transparent = false;
        bool mirrored = false;  // the world matrices turn the mesh inside out (negative determinant)
    };
    // Neighbouring batches drawn in one call; their items are items()[first, first + count).
    struct Draw {
        uint32_t firstBatch = 0;  // index into batches()
        uint32_t batchCount = 0;
        uint32_t first = 0;  // index into items()
        uint32_t count = 0;
        float depth = 0.0f;     // view depth of its first item: the nearest, for an opaque draw
        float underlay = 0.0f;  // its first item's radius when that is kUnderlayRadius or more, else 0
        bool transparent = false;
    };

    // Bounding-sphere radius, world units, from which an opaque item is drawn after the smaller ones.
    static constexpr float kUnderlayRadius = 8.0f;

    void clear();
    // `depth` is the item's view depth (distance along the camera's forward axis) and `radius` its
    // bounding sphere's radius, both world units. Items of one mesh draw together when their `state` is
    // equal (RenderDevice::drawState).
    void add(const DrawItem& item, bool transparent, float depth, float radius = 0.0f, uint64_t state = 0);
    // Sorts the queued items and cuts batches and draws; items(), batches() and draws() are valid until
    // the next clear().
    void build();

    std::span<const DrawItem> items() const { return sorted_; }
    std::span<const Batch> batches() const { return batches_; }
    std::span<const Draw> draws() const { return draws_; }
    size_t size() const { return queued_.size(); }

  private:
    struct Entry {
        DrawItem item;
        bool transparent;
        bool mirrored;
        float depth;
        float underlay;  // the radius of an opaque item of kUnderlayRadius or more, else 0
        uint32_t order;
        uint64_t state;
    };
    std::vector<Entry> queued_;
    std::vector<uint32_t> order_;
    std::vector<DrawItem> sorted_;
    std::vector<Batch> batches_;
    std::vector<uint64_t> batchStates_;  // the draw state of each batch
    std::vector<Draw> draws_;
};

}  // namespace platform
