// The target point marker: authored by its content name, with the editor defaults, and placed where its
// own transform is in the world.

#include "framework/utility/TargetPoint.h"

#include <gtest/gtest.h>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "support/EngineTest.h"
#include "tests/platform/storage/TempDir.h"

namespace {

class TargetPointTest : public testing_support::EngineTest {};

TEST_F(TargetPointTest, ItsWorldPositionIsItsOwnTransformsAndItsDrawingDefaultsToAMagentaUnitSphere) {
    storage_test::TempDir content;
    // The stage is both moved and turned, so Spot's local position, or a sum of positions that
    // ignores the rotation, would not pass for its world position.
    content.put("templates/Stage.json",
                R"({"name": "Stage", "transform": {"position": [10, 0, 0], "rotation": [0, 90, 0]},
                    "children": [{"name": "Spot", "transform": {"position": [0, 1, 2]},
                      "components": [{"type": "Morv.TargetPoint", "fields": {"_ancestor": "", "_targetName": "Runner"}}]},
                    {"name": "Plain", "components": [{"type": "Morv.TargetPoint"}]}]})");
    platform::AssetDatabase assets(content.path());
    platform::SceneObject& stage =
        platform::Instantiator::instantiate(*assets.loadTemplate("templates/Stage.json"));
    auto& spot = *stage.transform().find("Spot")->sceneObject().getComponent<Morv::TargetPoint>();
    const glm::vec3 at = spot.worldPosition();
    // A quarter turn about y carries local z onto world x: (0, 1, 2) becomes (2, 1, 0), and adding
    // the stage's (10, 0, 0) gives (12, 1, 0). The tolerance absorbs rounding in the rotation.
    EXPECT_NEAR(at.x, 12.0f, 1e-4f) << "2 along the stage's turned forward axis";
    EXPECT_NEAR(at.y, 1.0f, 1e-4f);
    EXPECT_NEAR(at.z, 0.0f, 1e-4f);
    EXPECT_EQ(spot.targetName(), "Runner");
    EXPECT_EQ(spot.ancestor(), &stage.transform());

    auto& plain = *stage.transform().find("Plain")->sceneObject().getComponent<Morv::TargetPoint>();
    // Plain authors no fields, so the values from here on are the component's own defaults.
    EXPECT_EQ(plain.gizmoColor(), glm::vec4(1.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(plain.gizmoRadius(), 1.0f);
    EXPECT_FALSE(plain.showWireframe());
    EXPECT_EQ(plain.ancestor(), nullptr);
    // Plain has no offset from the stage, so the rotation has nothing to turn and the position can
    // be compared exactly.
    EXPECT_EQ(plain.worldPosition(), glm::vec3(10.0f, 0.0f, 0.0f));
}

}  // namespace
