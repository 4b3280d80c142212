/*
 * Checks how a pool hands out, parks and reissues scene objects sorted by a category and an entity
 * key. A generator builds a coin whose child carries the keys; acquire takes a parked coin or
 * calls the generator, and release uses the coin's keys to find the list it goes back to. The
 * fixture counts generator calls and the pooled component counts its reuses, so a test can tell a
 * new object from a reissued one. The naming counter is static, so expected names are worked out
 * from its current value.
 */
#include "framework/core/ObjectPool.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "support/EngineTest.h"

namespace pool_test {

using platform::LogCapture;
using platform::Ref;
using platform::SceneObject;

// A minimal pooled component: it reports the keys it was built with and counts the prepareForReuse
// calls.
class Pooled : public platform::Component, public Morv::IPooledObject {
  public:
    Pooled(int category, int entity) : category_(category), entity_(entity) {}
    int32_t categoryType() const override { return category_; }
    int32_t entityType() const override { return entity_; }
    void release() override {}
    void prepareForReuse() override { ++reuses; }
    int reuses = 0;

  private:
    int category_;
    int entity_;
};

class ObjectPoolTest : public testing_support::EngineTest {
  protected:
    ObjectPoolTest() : pool(SceneObject::create("Pool").addComponent<Morv::ObjectPool>()) {}

    // Makes a "coin" whose IPooledObject sits on a child.
    Morv::ObjectPool::Generator coins(int category, int entity) {
        // The lambda holds the fixture by pointer and the keys by value, so it may run after
        // coins() has returned, but not after the fixture is gone.
        return [this, category, entity]() -> SceneObject& {
            ++generated;
            SceneObject& coin = SceneObject::create("coin");
            SceneObject::create("body", &coin.transform()).addComponent<Pooled>(category, entity);
            return coin;
        };
    }

    Morv::ObjectPool& pool;
    int generated = 0;
};

TEST_F(ObjectPoolTest, NewObjectsAreNumberedAcrossKindsAndPools) {
    // The count is the number the next singly acquired object will get: if it reads 5, the names
    // are coin_5 and coin_6, although the keys differ.
    const uint32_t n = Morv::ObjectPool::entityCount();
    SceneObject& a = pool.acquire(1, 1, coins(1, 1));
    SceneObject& b = pool.acquire(2, 5, coins(2, 5));
    EXPECT_EQ(a.name(), "coin_" + std::to_string(n));
    EXPECT_EQ(b.name(), "coin_" + std::to_string(n + 1));
    EXPECT_TRUE(a.activeSelf());
}

TEST_F(ObjectPoolTest, AReleasedObjectComesBackOnceAndPreparedForReuse) {
    SceneObject& coin = pool.acquire(1, 1, coins(1, 1));
    pool.release(coin);
    pool.release(coin);  // not in use any more: ignored
    EXPECT_FALSE(coin.activeSelf());
    EXPECT_EQ(Morv::ObjectPool::getEntityList(pool.getCategory(1), 1).size(), 1u);

    SceneObject& again = pool.acquire(1, 1, coins(1, 1));
    EXPECT_EQ(&again, &coin);
    EXPECT_TRUE(again.activeSelf());
    EXPECT_EQ(again.getComponentInChildren<Pooled>()->reuses, 1);
    // The one parked coin is in use again, so this call has to generate a second, whose reuse
    // count is still 0.
    EXPECT_EQ(pool.acquire(1, 1, coins(1, 1)).getComponentInChildren<Pooled>()->reuses, 0);
    EXPECT_EQ(generated, 2);
}

TEST_F(ObjectPoolTest, ParkedObjectsAreHandedOutOldestFirst) {
    SceneObject& first = pool.acquire(3, 0, coins(3, 0));
    SceneObject& second = pool.acquire(3, 0, coins(3, 0));
    pool.release(first);
    pool.release(second);
    EXPECT_EQ(&pool.acquire(3, 0, coins(3, 0)), &first);
    EXPECT_EQ(&pool.acquire(3, 0, coins(3, 0)), &second);
}

TEST_F(ObjectPoolTest, ABatchTakesTheParkedOnesThenMakesTheRest) {
    std::vector<Ref<SceneObject>> two = pool.acquire(4, 2, 2, coins(4, 2));
    const uint32_t namedBefore = Morv::ObjectPool::entityCount();
    pool.release(two);
    // Two of the five come from the parked list and three from the generator.
    std::vector<Ref<SceneObject>> five = pool.acquire(4, 2, 5, coins(4, 2));
    ASSERT_EQ(five.size(), 5u);
    EXPECT_EQ(five[0], two[0]);
    EXPECT_EQ(five[1], two[1]);
    for (const auto& o : five) EXPECT_TRUE(o->activeSelf());
    EXPECT_EQ(five[4]->name(), "coin");  // batch objects keep the generator's name
    EXPECT_EQ(Morv::ObjectPool::entityCount(), namedBefore);
    EXPECT_EQ(Morv::ObjectPool::getEntityList(pool.getCategoryInUse(4), 2), five);
    // five[0] was parked before, yet its count is 0: a batch does not call prepareForReuse, unlike
    // a single acquire.
    EXPECT_EQ(five[0]->getComponentInChildren<Pooled>()->reuses, 0);
    EXPECT_TRUE(pool.acquire(4, 2, 0, coins(4, 2)).empty());
}

TEST_F(ObjectPoolTest, AParkedObjectDestroyedMeanwhileIsReportedToTheCaller) {
    SceneObject& coin = pool.acquire(1, 1, coins(1, 1));
    pool.release(coin);
    // Destroying the coin leaves its entry in the parked list, so the next acquire comes upon a
    // dead reference.
    platform::Object::destroyImmediate(&coin);
    LogCapture log;
    try {
        pool.acquire(1, 1, coins(1, 1));
        FAIL() << "a destroyed object was handed out";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "[ObjectPool::acquire] entity is null, something is really wrong here.");
    }
    EXPECT_EQ(log.entries(), (std::vector<platform::LogEntry>{
                                 {platform::LogLevel::Warning,
                                  "[ObjectPool::acquire] entity is null, something is really wrong here."}}));
    // The failed acquire must not move the dead entry to the in-use list.
    EXPECT_TRUE(Morv::ObjectPool::getEntityList(pool.getCategoryInUse(1), 1).empty());
}

TEST_F(ObjectPoolTest, ReleasingAnObjectWithoutKeysIsAProgrammingError) {
    SceneObject& plain = SceneObject::create("plain");
    try {
        // Without an IPooledObject there are no keys to pick a list by, so release throws and
        // names the object.
        pool.release(plain);
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "[ObjectPool::release] 'plain' carries no IPooledObject");
    }
}

TEST_F(ObjectPoolTest, ADisabledPoolForgetsWhatItTracked) {
    SceneObject& coin = pool.acquire(1, 1, coins(1, 1));
    pool.release(coin);
    pool.setEnabled(false);
    EXPECT_TRUE(Morv::ObjectPool::getEntityList(pool.getCategory(1), 1).empty());
}

}  // namespace pool_test
