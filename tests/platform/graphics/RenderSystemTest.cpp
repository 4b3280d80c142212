#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/RenderSystem.h"
#include "platform/render/NullRenderDevice.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

class RenderSystemTest : public testing_support::EngineTest {
  protected:
    // Must stay declared before the system, which is constructed with it.
    NullRenderDevice device;
    RenderSystem system{device};
    void SetUp() override { engine.addSystem(system); }
    void TearDown() override { engine.removeSystem(system); }

    MeshRenderer& prop(PrimitiveShape shape, glm::vec4 colour) {
        MeshRenderer& r = SceneObject::create("Prop").addComponent<MeshRenderer>();
        r.shape = shape;
        r.color = colour;
        return r;
    }
};

TEST_F(RenderSystemTest, EqualMaterialsShareOneBatchAndInactiveObjectsAreNotDrawn) {
    SceneObject::create("Camera").addComponent<Camera>();
    for (int i = 0; i < 10; ++i) prop(PrimitiveShape::Box, {1, 0, 0, 1});
    for (int i = 0; i < 5; ++i) prop(PrimitiveShape::Sphere, {1, 0, 0, 1});
    // The green colour matters: red boxes and red spheres make two batches, so once this object is
    // active it adds a third batch as well as the sixteenth draw.
    MeshRenderer& hidden = prop(PrimitiveShape::Box, {0, 1, 0, 1});
    hidden.sceneObject().setActive(false);
    frames(1);
    EXPECT_EQ(device.stats().submittedDraws, 15);
    EXPECT_EQ(device.stats().batches, 2);
    hidden.sceneObject().setActive(true);
    frames(1);
    EXPECT_EQ(device.stats().submittedDraws, 16);
    EXPECT_EQ(device.stats().batches, 3);
}

TEST_F(RenderSystemTest, ARendererWhoseMaterialKeepsChangingGetsOneOfItsOwn) {
    SceneObject::create("Camera").addComponent<Camera>();
    for (int i = 0; i < 5; ++i) prop(PrimitiveShape::Box, {1, 1, 1, 1}).texture = SurfaceTexture::Stripes;
    MeshRenderer& band = prop(PrimitiveShape::Box, {1, 1, 1, 1});
    band.texture = SurfaceTexture::Stripes;
    frames(1);
    size_t settled = device.materialCount();
    for (int i = 0; i < 30; ++i) {
        band.textureOffset.y += 0.05f;  // a scrolling conveyor band
        frames(1);
    }
    // Thirty distinct offsets may add at most two materials in total. The two batches are the five
    // still boxes together and the band alone.
    EXPECT_LE(device.materialCount(), settled + 2) << "the shared cache must not grow with every frame";
    EXPECT_EQ(device.stats().batches, 2);
}

TEST_F(RenderSystemTest, CamerasDrawInDepthOrderAndMainIsTagged) {
    Camera& a = SceneObject::create("A").addComponent<Camera>();
    Camera& b = SceneObject::create("B").addComponent<Camera>();
    a.depth = 5;
    b.depth = -1;
    b.sceneObject().setTag("MainCamera");
    std::vector<Camera*> order;
    Camera::allCameras(order);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], &b);
    EXPECT_EQ(Camera::main(), &b);
    // A is still enabled here, but it lacks the tag, so it does not stand in as the main camera.
    b.setEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderSystemTest, ParticlesBurstAgeAndDie) {
    SceneObject::create("Camera").addComponent<Camera>();
    ParticleSystem& ps = SceneObject::create("Fx").addComponent<ParticleSystem>();
    ps.burst = 20;
    ps.lifetime = 0.5f;
    ps.duration = 0.2f;
    ps.play();
    EXPECT_TRUE(ps.isPlaying());
    // The burst is emitted inside play(), before a frame has run.
    EXPECT_EQ(ps.particleCount(), 20);
    frames(1);
    EXPECT_EQ(device.stats().submittedDraws, 20);
    frames(40);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
}

}  // namespace
