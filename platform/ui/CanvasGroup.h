#pragma once
// CanvasGroup: alpha and interactivity for a whole subtree of widgets.
//
// One group per object counts. Effective values combine the enabled groups of the object and its ancestors:
// alphas multiply, interactable and blocksRaycasts are true only if every group says so. A non-interactable
// group makes the buttons, toggles and dropdowns below it ignore clicks; a group that does not block raycasts
// lets presses fall through its widgets to whatever lies below.

#include "platform/core/Component.h"
#include "platform/reflection/Reflected.h"

namespace platform {

class CanvasGroup final : public Component {
    GELATOWER_REFLECTED(CanvasGroup)

  public:
    // 0 to 1, default 1; clamped.
    float alpha() const { return alpha_; }
    void setAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    struct Effective {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // The combined values of the groups on `object` and its ancestors.
    static Effective effective(const SceneObject& object);

    // Clamps an authored alpha as setAlpha does.
    void awake() override;

  private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace platform
