// The particle machine's effect object: made under the handle by the set-up, played by the machine's
// animation whenever a cone enters the machine.

#include "game/track/ParticleMachine.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/graphics/ParticleSystem.h"
#include "tests/game/track/TrackTestSupport.h"

namespace {

class ParticleMachineTest : public track_test::TrackTest {};

TEST_F(ParticleMachineTest, TheEffectSitsAtTheHandleAndPlaysWhenAConePassesWhileThePressDips) {
    ParticleMachine& machine = placed<ParticleMachine>("ParticleMachine", {0.0f, 0.0f, 20.0f});
    platform::Transform& handle = *machine.transform().find("Press/Spray");
    // The handle is empty until initialize runs, so the one child found afterwards was made by the
    // set-up.
    EXPECT_EQ(handle.childCount(), 0);
    machine.initialize(itemTable());

    ASSERT_EQ(handle.childCount(), 1);
    platform::Transform& effect = handle.child(0);
    EXPECT_EQ(effect.sceneObject().name(), "SprinkleSpray");
    EXPECT_EQ(effect.localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(effect.localRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    ASSERT_EQ(machine.particleVFX(), effect.sceneObject().getComponent<platform::ParticleSystem>());
    step(5);
    EXPECT_FALSE(machine.particleVFX()->isPlaying()) << "the set-up does not start it";

    platform::Transform& press = *machine.transform().find("Press");
    const float restY = press.localPosition().y;
    addRow(1);
    float lowest = restY;
    // Moves the row 0.2 per step and stops in the frame the effect starts. If no contact comes,
    // the loop ends at z = 20 and the check below fails.
    for (float z = 16.0f; z <= 20.0f && !machine.particleVFX()->isPlaying(); z += 0.2f) {
        stackRoot().setPosition({0.0f, 0.0f, z});
        step();
    }
    EXPECT_TRUE(machine.particleVFX()->isPlaying());
    for (int i = 0; i < 20; ++i) {
        step();
        // The row now stands still while these 20 steps cover the press's dip and return: the
        // lowest point is 0.35 under the rest height, and the last step finds it at rest again.
        lowest = std::min(lowest, press.localPosition().y);
    }
    EXPECT_NEAR(lowest, restY - 0.35f, 0.02f);
    EXPECT_NEAR(press.localPosition().y, restY, 1e-4f);
    EXPECT_EQ(medium(), 1);
}

TEST_F(ParticleMachineTest, AnEntryWithoutAnEffectObjectFailsTheSetUp) {
    auto table = itemTable();
    // Relies on the fixture table's last entry being the one this machine asks for; the lookup is
    // rebuilt so that it sees the emptied item.
    table->itemDataList.back().item = {};
    table->buildCache();
    ParticleMachine& machine = placed<ParticleMachine>("ParticleMachine", {0.0f, 0.0f, 20.0f});
    EXPECT_THROW(machine.initialize(table), std::logic_error);
}

}  // namespace
