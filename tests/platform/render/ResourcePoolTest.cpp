/*
 * Checks that a handle pairs a slot index with a generation, so the handle of a removed resource
 * stays dead after its slot goes to a newer one. The first test walks one slot through add, remove
 * and reuse; the second looks up handles the pool never gave out.
 */
#include "platform/render/ResourcePool.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/render/RenderHandle.h"

namespace platform {
namespace {

TEST(ResourcePoolTest, HandlesGoStaleWhenTheirResourceIsRemovedEvenAfterReuse) {
    ResourcePool<Mesh, std::string> pool;
    const Mesh first = pool.add("first");
    ASSERT_TRUE(first);
    ASSERT_NE(pool.find(first), nullptr);
    EXPECT_EQ(*pool.find(first), "first");

    EXPECT_EQ(pool.remove(first), std::optional<std::string>("first"));
    EXPECT_EQ(pool.find(first), nullptr);
    EXPECT_EQ(pool.remove(first), std::nullopt);  // removing twice is harmless

    const Mesh second = pool.add("second");
    EXPECT_EQ(second.index, first.index);  // the slot is reused
    // The indices are equal, so only the generation can tell the handles apart.
    EXPECT_NE(second, first);
    EXPECT_EQ(pool.find(first), nullptr);
    EXPECT_EQ(*pool.find(second), "second");
    EXPECT_EQ(pool.size(), 1u);
}

TEST(ResourcePoolTest, EmptyAndForeignHandlesFindNothing) {
    ResourcePool<Mesh, int> pool;
    pool.add(7);
    EXPECT_EQ(pool.find(Mesh{}), nullptr);
    EXPECT_EQ(pool.find(Mesh{2, 1}), nullptr);  // slot never used
    EXPECT_EQ(pool.find(Mesh{1, 0}), nullptr);  // generation never issued
}

}  // namespace
}  // namespace platform
