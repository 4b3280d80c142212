/*
 * These tests pin down how DrawQueue orders a frame's items and groups them. Items are added with
 * a transparency flag, a depth and optionally a radius and a draw state; build() then sorts them
 * and forms batches, which are ranges of items, and draws, which are ranges of batches. Results
 * are read only after build(), and clear() starts the next frame. Most tests give items distinct
 * depths, so an item's z tells which one landed where.
 */
#include "platform/render/DrawQueue.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

namespace platform {
namespace {

// kConeReborn shares its first number with kCone and differs only in the second, the generation.
constexpr Mesh kCone{1, 1}, kSphere{2, 1}, kConeReborn{1, 2};
constexpr Material kWafer{1, 1}, kCream{2, 1}, kGlass{3, 1}, kStripes{4, 1};

DrawItem at(Mesh mesh, Material material, float z) {
    return {mesh, material, glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 0.0f, z)), 0.0f};
}

float zOf(const DrawItem& item) {
    // glm matrices are column-major, so column 3 holds the translation that at() set.
    return item.world[3].z;
}

class DrawQueueTest : public ::testing::Test {
  protected:
    void add(Mesh mesh, Material material, float z, bool transparent = false) {
        // z serves as both position and sort depth, which lets zOf() identify an item after
        // sorting.
        queue.add(at(mesh, material, z), transparent, z);
    }
    DrawQueue queue;
};

TEST_F(DrawQueueTest, RepeatedPairsFormOneBatchEach) {
    // The pairs are added interleaved, so batches of four can only come from sorting.
    for (int i = 0; i < 4; ++i) {
        add(kCone, kWafer, float(i));
        add(kSphere, kCream, float(i));
    }
    add(kSphere, kWafer, 9.0f);
    queue.build();
    ASSERT_EQ(queue.batches().size(), 3u);
    int total = 0;
    for (const DrawQueue::Batch& batch : queue.batches()) {
        for (uint32_t i = batch.first; i < batch.first + batch.count; ++i) {
            EXPECT_EQ(queue.items()[i].mesh, batch.mesh);
            EXPECT_EQ(queue.items()[i].material, batch.material);
        }
        total += static_cast<int>(batch.count);
    }
    // 4 + 4 + 1: the batches together account for the nine items added.
    EXPECT_EQ(total, 9);
    EXPECT_EQ(queue.items().size(), 9u);
}

TEST_F(DrawQueueTest, SameIndexOfAnotherGenerationIsAnotherMesh) {
    add(kCone, kWafer, 0.0f);
    add(kConeReborn, kWafer, 1.0f);
    queue.build();
    EXPECT_EQ(queue.batches().size(), 2u);
}

TEST_F(DrawQueueTest, TransparentItemsFollowOpaqueOnesFarthestFirst) {
    add(kSphere, kGlass, 2.0f, true);
    add(kCone, kWafer, 5.0f);
    add(kSphere, kGlass, 8.0f, true);
    add(kSphere, kGlass, 4.0f, true);
    add(kCone, kWafer, 1.0f);
    queue.build();
    ASSERT_EQ(queue.items().size(), 5u);
    // Opaque first, nearest first within their batch.
    EXPECT_EQ(zOf(queue.items()[0]), 1.0f);
    EXPECT_EQ(zOf(queue.items()[1]), 5.0f);
    EXPECT_EQ(zOf(queue.items()[2]), 8.0f);
    EXPECT_EQ(zOf(queue.items()[3]), 4.0f);
    EXPECT_EQ(zOf(queue.items()[4]), 2.0f);
    ASSERT_EQ(queue.batches().size(), 2u);
    EXPECT_FALSE(queue.batches()[0].transparent);
    EXPECT_TRUE(queue.batches()[1].transparent);
    // The three glass spheres are neighbours in depth order, so they can share a batch without
    // changing the blending order.
    EXPECT_EQ(queue.batches()[1].count, 3u);
}

// The ground and the road lie under everything: opaque items past the underlay radius are drawn after the
// smaller ones, whatever their materials, smallest first; transparent items stay last.
TEST_F(DrawQueueTest, LargeOpaqueItemsFollowTheSmallerOnesSmallestFirst) {
    const float large = DrawQueue::kUnderlayRadius;
    queue.add(at(kCone, kWafer, 1.0f), false, 1.0f, large * 20.0f);  // the ground
    queue.add(at(kSphere, kGlass, 2.0f), true, 2.0f, large * 30.0f);  // large but see-through
    queue.add(at(kCone, kCream, 3.0f), false, 3.0f, 1.0f);
    queue.add(at(kSphere, kWafer, 4.0f), false, 4.0f, large * 2.0f);  // the road
    queue.add(at(kCone, kCream, 5.0f), false, 5.0f, large * 0.5f);
    queue.build();
    ASSERT_EQ(queue.items().size(), 5u);
    // The small cones come first by depth (3, 5), then the road at twice the underlay radius (4)
    // and the ground at twenty times (1). The glass sphere has the largest radius but is still
    // last (2), because transparency outranks size.
    const float drawn[] = {3.0f, 5.0f, 4.0f, 1.0f, 2.0f};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(zOf(queue.items()[i]), drawn[i]) << i;
}

TEST_F(DrawQueueTest, TransparentBatchesNeverReorderAcrossOtherItems) {
    // Glass spheres at 9 and 3 with a glass cone between them: batching them would draw 3 before 6.
    add(kSphere, kGlass, 9.0f, true);
    add(kCone, kGlass, 6.0f, true);
    add(kSphere, kGlass, 3.0f, true);
    queue.build();
    ASSERT_EQ(queue.batches().size(), 3u);
    EXPECT_EQ(queue.batches()[0].mesh, kSphere);
    EXPECT_EQ(queue.batches()[1].mesh, kCone);
    EXPECT_EQ(queue.batches()[2].mesh, kSphere);
}

TEST_F(DrawQueueTest, MirroredItemsAreBatchedApart) {
    add(kCone, kWafer, 1.0f);
    // A negative scale on one axis flips the triangle winding, so this item cannot share a
    // front-face setting with the others. The plain cones at 1 and 3 still join, although this one
    // lies between them in depth.
    queue.add({kCone, kWafer, glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1))}, false, 2.0f);
    add(kCone, kWafer, 3.0f);
    queue.build();
    ASSERT_EQ(queue.batches().size(), 2u);
    EXPECT_FALSE(queue.batches()[0].mirrored);
    EXPECT_EQ(queue.batches()[0].count, 2u);
    EXPECT_TRUE(queue.batches()[1].mirrored);
}

TEST_F(DrawQueueTest, EqualKeysKeepSubmissionOrder) {
    // All depths are equal, so the matrix diagonal numbers the items: 1 to 3 opaque, 4 to 6
    // transparent. An unstable sort could mix up the numbers within either group.
    for (int i = 0; i < 3; ++i) queue.add({kCone, kWafer, glm::mat4(float(i + 1))}, false, 2.0f);
    for (int i = 0; i < 3; ++i) queue.add({kCone, kGlass, glm::mat4(float(i + 4))}, true, 2.0f);
    queue.build();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(queue.items()[i].world[0][0], float(i + 1));
}

// Batches of one mesh and one draw state make one draw whatever their materials; opaque draws come
// nearest first, transparent ones after them in their own order.
TEST_F(DrawQueueTest, BatchesOfOneMeshAndDrawStateDrawTogetherNearestDrawFirst) {
    constexpr uint64_t kPlain = 0, kStriped = 7;
    queue.add(at(kCone, kWafer, 5.0f), false, 5.0f, 0.0f, kPlain);
    queue.add(at(kCone, kCream, 6.0f), false, 6.0f, 0.0f, kPlain);
    queue.add(at(kCone, kStripes, 8.0f), false, 8.0f, 0.0f, kStriped);
    queue.add(at(kSphere, kCream, 1.0f), false, 1.0f, 0.0f, kPlain);
    queue.add(at(kSphere, kGlass, 9.0f), true, 9.0f, 0.0f, kPlain);
    queue.add(at(kCone, kGlass, 4.0f), true, 4.0f, 0.0f, kPlain);
    queue.add(at(kCone, kGlass, 3.0f), true, 3.0f, 0.0f, kPlain);
    queue.build();
    // Four opaque mesh and material pairs, plus the glass sphere and the glass cones, whose two
    // items are adjacent and share a batch.
    EXPECT_EQ(queue.batches().size(), 6u);
    struct Expected {
        Mesh mesh;
        uint32_t batches, items;
        float nearestZ;
    };
    // The wafer and cream cones merge into one draw of two batches, starting at depth 5; the
    // striped cone stays apart because its draw state differs. nearestZ is compared with the first
    // item of the draw, which for the transparent cones is the farther one, at 4 rather than 3.
    const Expected expected[] = {{kSphere, 1, 1, 1.0f},
                                 {kCone, 2, 2, 5.0f},
                                 {kCone, 1, 1, 8.0f},
                                 {kSphere, 1, 1, 9.0f},
                                 {kCone, 1, 2, 4.0f}};
    ASSERT_EQ(queue.draws().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const DrawQueue::Draw& draw = queue.draws()[i];
        EXPECT_EQ(queue.batches()[draw.firstBatch].mesh, expected[i].mesh);
        EXPECT_EQ(draw.batchCount, expected[i].batches);
        EXPECT_EQ(draw.count, expected[i].items);
        EXPECT_EQ(zOf(queue.items()[draw.first]), expected[i].nearestZ);
        // A draw's batches are consecutive, so the first index and a count describe them, and they
        // must all use the same mesh.
        for (uint32_t b = draw.firstBatch; b < draw.firstBatch + draw.batchCount; ++b)
            EXPECT_EQ(queue.batches()[b].mesh, expected[i].mesh);
    }
}

TEST_F(DrawQueueTest, ClearStartsAnEmptyFrame) {
    add(kCone, kWafer, 0.0f);
    queue.build();
    queue.clear();
    // Building again with nothing added must also leave no batches or draws over from the previous
    // frame.
    queue.build();
    EXPECT_TRUE(queue.items().empty());
    EXPECT_TRUE(queue.batches().empty());
    EXPECT_TRUE(queue.draws().empty());
}

}  // namespace
}  // namespace platform
