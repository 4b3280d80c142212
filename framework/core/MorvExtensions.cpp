#include "framework/core/MorvExtensions.h"

#include "platform/core/Random.h"

namespace Morv {

float MorvExtensions::random(const glm::vec2& range) {
    return platform::Random::range(range.x, range.y);
}

}  // namespace Morv
