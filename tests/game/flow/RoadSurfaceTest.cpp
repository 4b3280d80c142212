/*
 * Checks the mesh a RoadSurface gives its MeshRenderer: when it appears, how many vertices it has
 * and where they lie. The road comes from a template whose spline is in world space while the
 * surface object is offset, so a mesh left in world coordinates would fail the bounds. One frame
 * must run between instantiating the template and reading the mesh.
 */
#include "game/flow/RoadSurface.h"

#include <gtest/gtest.h>

#include "platform/assets/Instantiator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/graphics/MeshRenderer.h"
#include "tests/game/flow/FlowContent.h"

namespace {

class RoadSurfaceTest : public flow_test::FlowTest {};

TEST_F(RoadSurfaceTest, TheRibbonFollowsTheSplineOnceItIsBuiltInTheRoadsOwnSpace) {
    // A road 10 units long along +z from z = 4, drawn from an object 2 units to the right.
    assets.put("templates/Road.json",
               R"({"name": "Road", "components": [{"type": "RoadGenerator"}], "children": [
        {"name": "Path", "components": [{"type": "Spline", "fields": {"space": "World",
          "points": [[0, 0, 4], [0, 0, 14]]}}]},
        {"name": "Surface", "transform": {"position": [2, 0, 0]}, "components": [{"type": "MeshRenderer"},
          {"type": "RoadSurface", "fields": {"_spline": "Path", "width": 6, "step": 2.5, "height": 0.5}}]}]})");
    platform::SceneObject& road = platform::Instantiator::instantiate("templates/Road.json");
    auto* renderer = road.transform().find("Surface")->sceneObject().getComponent<platform::MeshRenderer>();
    EXPECT_EQ(renderer->customMesh(), nullptr);
    frames(1);
    ASSERT_NE(renderer->customMesh(), nullptr);
    const platform::MeshData& mesh = *renderer->customMesh();
    // Five cross-sections, 2.5 units apart, a left and a right vertex each.
    ASSERT_EQ(mesh.vertexCount(), 10u);
    // The bounds start far outside the road, so the first vertex replaces them all.
    float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    for (const glm::vec3& p : mesh.positions) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
        EXPECT_NEAR(p.y, 0.5f, 1e-4f);
    }
    // Width 6 around x 0 spans -3 to 3 in the world; less the object's 2, that is -5 to 1. The
    // object has no z offset, so z stays 4 to 14.
    EXPECT_NEAR(minX, -5.0f, 1e-3f);
    EXPECT_NEAR(maxX, 1.0f, 1e-3f);
    EXPECT_NEAR(minZ, 4.0f, 1e-3f);
    EXPECT_NEAR(maxZ, 14.0f, 1e-3f);
}

}  // namespace
