#include "framework/utility/RangedFloat.h"

#include "platform/core/Random.h"

namespace Morv {

float RangedFloat::random() const {
    return platform::Random::range(minValue, maxValue);
}

}  // namespace Morv
