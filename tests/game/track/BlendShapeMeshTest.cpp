// A primitive given a second shape: stretched about its pivot, drawn at the skinned mesh's weight.

#include "game/track/BlendShapeMesh.h"

#include <gtest/gtest.h>

#include "platform/animator/SkinnedMeshRenderer.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/render/MeshData.h"
#include "tests/game/stack/StackTestSupport.h"

namespace {

// Instantiates a cylinder whose BlendShapeMesh adds a second set of positions and normals, and
// checks each vertex against the scaling formula. It then sets a weight on the skinned mesh and
// expects the renderer to carry it after one frame.
class BlendShapeMeshTest : public testing_support::EngineTest {};

TEST_F(BlendShapeMeshTest, TheSecondShapeIsTheFirstScaledAboutThePivotAndTheWeightFollowsTheSkinnedMesh) {
    auto parsed = stack_test::parseTemplate(R"({"name": "Nozzle", "components": [
        {"type": "MeshRenderer", "fields": {"shape": "Cylinder"}}, {"type": "SkinnedMeshRenderer"},
        {"type": "BlendShapeMesh", "fields": {"_morphScale": [0.5, 2, 0.5], "_morphPivot": [0, 1, 0]}}]})");
    platform::SceneObject& nozzle = platform::Instantiator::instantiate(*parsed);
    auto& renderer = *nozzle.getComponent<platform::MeshRenderer>();
    auto& skinned = *nozzle.getComponent<platform::SkinnedMeshRenderer>();

    // The renderer has changed to a custom mesh by the time instantiation returns, with no frame
    // needed.
    ASSERT_EQ(renderer.shape, platform::PrimitiveShape::Custom);
    const platform::MeshData& mesh = *renderer.customMesh();
    ASSERT_TRUE(mesh.hasBlendShape());
    for (size_t i = 0; i < mesh.vertexCount(); ++i) {
        const glm::vec3& p = mesh.positions[i];
        // Only y has a pivot other than 0: a vertex at y = 0 goes to 1 + (0 - 1) * 2 = -1, while
        // one at y = 1 stays.
        const glm::vec3 expected(p.x * 0.5f, 1.0f + (p.y - 1.0f) * 2.0f, p.z * 0.5f);
        ASSERT_LT(glm::length(mesh.morphPositions[i] - expected), 1e-5f) << i;
        // Uneven scaling changes a normal's length, so the second set has to be normalised again.
        ASSERT_NEAR(glm::length(mesh.morphNormals[i]), 1.0f, 1e-5f) << i;
    }
    EXPECT_EQ(skinned.blendShapeCount(), 1) << "the skinned mesh learns of its blend shape";

    skinned.setBlendShapeWeight(0, 60.0f);
    engine.step(0.02f);
    EXPECT_EQ(renderer.blendWeight, 60.0f);
}

}  // namespace
