// The stack layers come from the physics settings, and the authored matrix decides which contacts a row
// item and a thrown item report.

#include "game/stack/Layers.h"

#include <gtest/gtest.h>

#include "platform/assets/AssetDatabase.h"
#include "platform/physics/Physics.h"

namespace {

TEST(Layers, NumbersAreThoseOfThePhysicsSettings) {
    EXPECT_EQ(Layers::STACK_ITEM(), 15);
    EXPECT_EQ(Layers::THROWN_STACK_ITEM(), 17);
}

TEST(Layers, RowItemsMeetTrackObjectsButNotEachOtherAndThrownItemsOnlyRejoin) {
    const platform::PhysicsSettings& settings = platform::AssetDatabase::shared().physicsSettings();
    const int row = Layers::STACK_ITEM(), thrown = Layers::THROWN_STACK_ITEM();
    const int track = platform::Physics::layer("TrackObject"), runner = platform::Physics::layer("Runner");
    struct Pair {
        int a, b;
        bool interacts;
    };
    for (Pair p : {Pair{row, row, false}, Pair{row, track, true}, Pair{row, runner, false}, Pair{row, thrown, true},
                   Pair{thrown, thrown, false}, Pair{thrown, track, false}, Pair{thrown, runner, true},
                   Pair{thrown, 0, false}, Pair{runner, track, true}})
        EXPECT_EQ(settings.interacts(p.a, p.b), p.interacts) << p.a << " " << p.b;
}

}  // namespace
