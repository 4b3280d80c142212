/*
 * Keeps the blend-shape weights in one vector that reflection fills directly, past the setter's
 * clamp. awake therefore clamps the authored values once, and after that the setter keeps the
 * 0..100 range.
 */
#include "platform/animator/SkinnedMeshRenderer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/reflection/Reflect.h"

namespace platform {

GELATOWER_REFLECT(SkinnedMeshRenderer, Component) {
    type.field("mesh", &SkinnedMeshRenderer::mesh).field("blendShapeWeights", &SkinnedMeshRenderer::weights_);
}

void SkinnedMeshRenderer::awake() {
    for (float& weight : weights_) weight = std::clamp(weight, 0.0f, 100.0f);
}

void SkinnedMeshRenderer::setBlendShapeCount(int count) {
    // Growing keeps the existing weights, shrinking drops those past the new end, and a negative
    // count is treated as 0 and empties the vector.
    weights_.resize(static_cast<size_t>(std::max(count, 0)), 0.0f);
}

void SkinnedMeshRenderer::checkIndex(const char* operation, int index) const {
    if (index < 0 || index >= blendShapeCount())
        throw std::logic_error(std::string("[SkinnedMeshRenderer::") + operation + "] Blend shape " +
                               std::to_string(index) + " is outside 0.." +
                               std::to_string(blendShapeCount() - 1));
}

void SkinnedMeshRenderer::setBlendShapeWeight(int index, float weight) {
    checkIndex("setBlendShapeWeight", index);
    weights_[index] = std::clamp(weight, 0.0f, 100.0f);
}

float SkinnedMeshRenderer::blendShapeWeight(int index) const {
    checkIndex("blendShapeWeight", index);
    return weights_[index];
}

}  // namespace platform
