// Drawing a steady scene — meshes, particles and a UI over them — touches no heap once warm.

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/RenderSystem.h"
#include "platform/render/NullRenderDevice.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIDrawList.h"
#include "platform/ui/UIEventSystem.h"
#include "support/AllocationCounter.h"

using namespace platform;

namespace {

TEST(SteadyFrames, RenderingMeshesParticlesAndUIAllocatesNothing) {
    Engine engine;
    Screen::resetState();
    NullRenderDevice device;
    RenderSystem rendering(device);
    UIEventSystem events;
    UIDrawList drawList;
    // The UI list is rebuilt on every render, so the measured frames cover building it as well as
    // submitting it.
    rendering.overlay = [&](RenderDevice& d) {
        drawList.build();
        drawList.submitTo(d);
    };
    engine.addSystem(events);
    engine.addSystem(rendering);

    SceneObject::create("Camera").addComponent<Camera>();
    for (int i = 0; i < 60; ++i) {
        SceneObject& o = SceneObject::create("Prop");
        // Ten rows of six: i = 13 lands at x = -2, z = 7, since i / 6 is an integer division.
        o.transform().setPosition({float(i % 6) - 3.0f, 0.0f, 5.0f + float(i / 6)});
        MeshRenderer& r = o.addComponent<MeshRenderer>();
        // Shape follows i % 2 and colour i % 3, so the props mix all six combinations.
        r.shape = i % 2 ? PrimitiveShape::Cone : PrimitiveShape::Sphere;
        r.color = i % 3 ? glm::vec4(1, 0.8f, 0.6f, 1) : glm::vec4(0.4f, 0.2f, 0.1f, 1);
    }
    // At 60 particles per second and 60 steps per second, about one is emitted each frame, and
    // looping keeps that going through the measurement.
    ParticleSystem& fx = SceneObject::create("Fx").addComponent<ParticleSystem>();
    fx.looping = true;
    fx.rate = 60.0f;
    fx.play();

    RectTransform& canvas = RectTransform::create("Canvas");
    canvas.sceneObject().addComponent<Canvas>();
    for (int i = 0; i < 10; ++i) {
        RectTransform& rt = RectTransform::create("Button", &canvas.transform());
        rt.setAnchoredPosition({0.0f, 40.0f * float(i)});
        rt.setSizeDelta({200.0f, 36.0f});
        rt.sceneObject().addComponent<Image>();
        rt.sceneObject().addComponent<Button>();
        RectTransform& label = RectTransform::create("Label", &rt.transform());
        // Building the label string may allocate, so it happens here, before counting starts.
        label.sceneObject().addComponent<Text>().setText("Level " + std::to_string(i + 1));
    }

    for (int i = 0; i < 120; ++i) engine.step(1.0f / 60.0f);  // warm-up: pools, caches and particles fill
    // Only the steps lie between start and stop; the scene setup and warm-up are left out of the
    // count.
    testing_support::startCountingAllocations();
    for (int i = 0; i < 100; ++i) engine.step(1.0f / 60.0f);
    EXPECT_EQ(testing_support::stopCountingAllocations(), 0);
    // Zero allocations would prove nothing if nothing were drawn. These two checks show that the
    // props were submitted and that the overlay held 10 images and 10 labels.
    EXPECT_GT(device.stats().submittedDraws, 60);
    EXPECT_EQ(device.stats().overlayItems, 20);
    // Both systems are destroyed before the engine, which was declared first, so they are taken
    // out while all three still exist.
    engine.removeSystem(rendering);
    engine.removeSystem(events);
}

}  // namespace
