#pragma once
// DrawQueue: the draw items of one frame, put in draw order and cut into batches.
//
// Opaque items come first, grouped by material and mesh so that every repeated pair is one batch (one
// instanced draw call), nearest first within a batch so that hidden pixels fail the depth test early.
// Opaque items larger than kUnderlayRadius (the ground, the road) follow the other opaque ones, smallest
// first: they lie under everything else, so what stands on them is drawn first and depth testing skips
// the pixels of theirs it hides (on a software rasteriser the ground's shading is a sixth of a frame).
// Transparent items follow, farthest first by view depth; neighbours in that order that share mesh and
// material still form one batch, which keeps their order. Items with equal keys stay in submission order.
// Mirrored items (negative scale) are batched apart: their triangles wind the other way on screen. Buffers
// are kept between frames: after the first frames of a given size, queuing and sorting allocate nothing.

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

    // Bounding-sphere radius, world units, from which an opaque item is drawn after the smaller ones.
    static constexpr float kUnderlayRadius = 8.0f;

    void clear();
    // `depth` is the item's view depth (distance along the camera's forward axis) and `radius` its
    // bounding sphere's radius, both world units.
    void add(const DrawItem& item, bool transparent, float depth, float radius = 0.0f);
    // Sorts the queued items and cuts batches; items() and batches() are valid until the next clear().
    void build();

    std::span<const DrawItem> items() const { return sorted_; }
    std::span<const Batch> batches() const { return batches_; }
    size_t size() const { return queued_.size(); }

  private:
    struct Entry {
        DrawItem item;
        bool transparent;
        bool mirrored;
        float depth;
        float underlay;  // the radius of an opaque item of kUnderlayRadius or more, else 0
        uint32_t order;
    };
    std::vector<Entry> queued_;
    std::vector<uint32_t> order_;
    std::vector<DrawItem> sorted_;
    std::vector<Batch> batches_;
};

}  // namespace platform
