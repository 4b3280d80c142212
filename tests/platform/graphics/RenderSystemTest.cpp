#include <cmath>

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/graphics/BlobShadow.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/RenderSystem.h"
#include "platform/render/NullRenderDevice.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

// Counts the meshes alive on it.
class CountingDevice : public NullRenderDevice {
  public:
    Mesh createMesh(const MeshData& data) override {
        ++liveMeshes;
        return NullRenderDevice::createMesh(data);
    }
    void destroyMesh(Mesh mesh) override {
        if (hasMesh(mesh)) --liveMeshes;
        NullRenderDevice::destroyMesh(mesh);
    }
    int liveMeshes = 0;
};

class RenderSystemTest : public testing_support::EngineTest {
  protected:
    CountingDevice device;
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

// What the device holds for a renderer (its uploaded mesh, its own material) is the render system's: made
// at the renderer's first draw, replaced when the renderer's mesh version moves on, freed after it is gone.
TEST_F(RenderSystemTest, ARenderersDeviceResourcesFollowItsMeshVersionAndGoWithIt) {
    SceneObject::create("Camera").addComponent<Camera>();
    MeshRenderer& road = prop(PrimitiveShape::Box, {1, 1, 1, 1});
    road.transform().setPosition({0, 0, 5});
    road.sharedMaterial = false;
    EXPECT_EQ(road.meshVersion(), 0u);
    road.setCustomMesh(std::make_shared<MeshData>(primitiveMeshData(PrimitiveShape::Box)));
    EXPECT_EQ(road.meshVersion(), 1u);
    frames(1);
    EXPECT_EQ(device.stats().submittedDraws, 1);
    const int withRoad = device.liveMeshes;
    const size_t materials = device.materialCount();
    frames(3);
    EXPECT_EQ(device.liveMeshes, withRoad) << "one upload per mesh version";
    road.setCustomMesh(std::make_shared<MeshData>(primitiveMeshData(PrimitiveShape::Plane)));
    frames(1);
    EXPECT_EQ(device.liveMeshes, withRoad) << "the new version replaces the old one";
    EXPECT_EQ(device.stats().submittedDraws, 1);

    Object::destroyImmediate(&road.sceneObject());
    frames(1);
    EXPECT_EQ(device.liveMeshes, withRoad - 1);
    EXPECT_EQ(device.materialCount(), materials - 1);
    // A renderer made after it, perhaps in its object slot, starts with nothing uploaded.
    MeshRenderer& next = prop(PrimitiveShape::Custom, {1, 1, 1, 1});
    next.transform().setPosition({0, 0, 5});
    frames(1);
    EXPECT_EQ(device.stats().submittedDraws, 0) << "a custom renderer without a mesh draws nothing";
    next.setCustomMesh(std::make_shared<MeshData>(primitiveMeshData(PrimitiveShape::Box)));
    frames(1);
    EXPECT_EQ(device.stats().submittedDraws, 1);
    EXPECT_EQ(device.liveMeshes, withRoad);
}

// A shape whose bounding sphere has radius r fills r / (d tan 30 degrees) of a 60-degree view's height at
// depth d: each shape is placed where it fills 0.2, 0.04 and 0.01 of it, once for each level of detail.
TEST_F(RenderSystemTest, CurvedShapesFarAwayDrawWithFewerTrianglesAndBoxesDoNot) {
    struct Case {
        PrimitiveShape shape;
        int standIns;  // lower-detail levels the shape has
    };
    const Case cases[] = {{PrimitiveShape::Sphere, 2}, {PrimitiveShape::Cylinder, 2},
                          {PrimitiveShape::Cone, 2},   {PrimitiveShape::Capsule, 2},
                          {PrimitiveShape::Torus, 2},  {PrimitiveShape::Box, 0},
                          {PrimitiveShape::Plane, 0}};
    SceneObject::create("Camera").addComponent<Camera>();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shape));
        std::vector<SceneObject*> made;
        const float radius = primitiveMeshData(c.shape).boundingSphere().w;
        for (float fraction : {0.2f, 0.04f, 0.01f}) {
            MeshRenderer& r = prop(c.shape, {1, 1, 1, 1});
            r.transform().setPosition({0.0f, 0.0f, radius * std::sqrt(3.0f) / fraction});
            made.push_back(&r.sceneObject());
        }
        frames(1);
        EXPECT_EQ(device.stats().submittedDraws, 3);
        EXPECT_EQ(device.stats().lowDetailDraws, c.standIns);
        // One batch per mesh drawn: the full mesh and each stand-in.
        EXPECT_EQ(device.stats().batches, 1 + c.standIns);
        for (SceneObject* object : made) Object::destroyImmediate(object);
    }
    const std::vector<PrimitiveLod> sphere = primitiveLods(PrimitiveShape::Sphere);
    ASSERT_EQ(sphere.size(), 2u);
    EXPECT_LT(sphere[0].data.indices.size(), primitiveMeshData(PrimitiveShape::Sphere).indices.size());
    EXPECT_LT(sphere[1].data.indices.size(), sphere[0].data.indices.size());
    EXPECT_FLOAT_EQ(sphere[1].data.boundingSphere().w,
                    primitiveMeshData(PrimitiveShape::Sphere).boundingSphere().w)
        << "a stand-in keeps the shape's size";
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

// At Low quality a BlobShadow adds one soft disc to the frame, flat on the ground under its object; at
// High the shadow map does that work and no disc is drawn.
TEST_F(RenderSystemTest, BlobShadowsAreDrawnAtLowQualityOnly) {
    SceneObject::create("Camera").addComponent<Camera>();
    SceneObject& runner = SceneObject::create("Runner");
    runner.transform().setPosition({1, 2, 5});
    BlobShadow& blob = runner.addComponent<BlobShadow>();
    blob.radius = 0.75f;
    blob.drop = 2.0f;
    device.setQuality(RenderQuality::High);
    frames(1);
    EXPECT_EQ(device.stats().submittedDraws, 0);
    device.setQuality(RenderQuality::Low);
    frames(1);
    EXPECT_EQ(device.stats().submittedDraws, 1);
    EXPECT_EQ(device.stats().batches, 1);
    const glm::mat4 ground = blob.groundMatrix();
    EXPECT_NEAR(ground[3].x, 1.0f, 1e-5f);
    EXPECT_NEAR(ground[3].y, 0.02f, 1e-5f);  // on the ground the drop names, lifted a hair
    EXPECT_NEAR(ground[3].z, 5.0f, 1e-5f);
    EXPECT_NEAR(ground[0].x, 1.5f, 1e-5f);  // the plane is 1 x 1: scaled to the diameter
    runner.setActive(false);
    frames(1);
    EXPECT_EQ(device.stats().submittedDraws, 0);
}

}  // namespace
