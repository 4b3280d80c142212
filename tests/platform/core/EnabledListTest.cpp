#include <chrono>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

using EnabledListTest = testing_support::EngineTest;

// A level end disables a whole row of renderers in one frame. Leaving the list must cost O(1) each:
// 100,000 leaving in enabling order took seconds when each one was searched for and erased.
TEST_F(EnabledListTest, MassDisableIsLinearAndTheRestKeepTheirOrder) {
    constexpr int kCount = 100'000;
    std::vector<MeshRenderer*> renderers;
    renderers.reserve(kCount);
    for (int i = 0; i < kCount; ++i) renderers.push_back(&SceneObject::create("Prop").addComponent<MeshRenderer>());
    ASSERT_EQ(MeshRenderer::all(), renderers);

    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCount; ++i)
        if (i % 10 != 0) renderers[i]->sceneObject().setActive(false);
    std::vector<MeshRenderer*> kept;
    for (int i = 0; i < kCount; i += 10) kept.push_back(renderers[i]);
    EXPECT_EQ(MeshRenderer::all(), kept);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(ms, 1000.0) << "disabling " << kCount << " renderers";

    // Back in, a renderer goes to the end; out and in again before a read, it is there once.
    renderers[1]->sceneObject().setActive(true);
    kept.push_back(renderers[1]);
    renderers[0]->sceneObject().setActive(false);
    renderers[0]->sceneObject().setActive(true);
    kept.erase(kept.begin());
    kept.push_back(renderers[0]);
    EXPECT_EQ(MeshRenderer::all(), kept);
}

TEST_F(EnabledListTest, DestroyedParticleSystemsLeaveTheListInOrder) {
    std::vector<ParticleSystem*> systems;
    for (int i = 0; i < 6; ++i) systems.push_back(&SceneObject::create("Fx").addComponent<ParticleSystem>());
    Object::destroy(&systems[0]->sceneObject());
    Object::destroy(&systems[3]->sceneObject());
    systems[4]->setEnabled(false);
    frames(1);
    EXPECT_EQ(ParticleSystem::all(), (std::vector<ParticleSystem*>{systems[1], systems[2], systems[5]}));
}

}  // namespace
