#pragma once
// SkinnedMeshRenderer: a mesh with blend shapes, drawn by the renderer. Holds the blend-shape weights,
// by index, from 0 (none) to 100 (fully applied); values outside are clamped.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/reflection/Reflected.h"

namespace platform {

class SkinnedMeshRenderer : public Component {
    GELATOWER_REFLECTED(SkinnedMeshRenderer)

  public:
    // Name of the mesh asset to draw.
    std::string mesh;

    // The mesh's number of blend shapes; new ones start at weight 0.
    void setBlendShapeCount(int count);
    int blendShapeCount() const { return static_cast<int>(weights_.size()); }
    // Throw std::logic_error for an index outside 0..blendShapeCount()-1.
    void setBlendShapeWeight(int index, float weight);
    float blendShapeWeight(int index) const;
    const std::vector<float>& blendShapeWeights() const { return weights_; }

    // Clamps authored weights ("blendShapeWeights", one per blend shape) to 0..100.
    void awake() override;

  private:
    void checkIndex(const char* operation, int index) const;
    std::vector<float> weights_;
};

}  // namespace platform
