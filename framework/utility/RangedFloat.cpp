/*
 * Draws a random value between the two stored bounds and registers both for reflection under their
 * own names.
 */
#include "framework/utility/RangedFloat.h"

#include "platform/core/Random.h"
#include "platform/reflection/Reflect.h"

namespace Morv {

float RangedFloat::random() const {
    return platform::Random::range(minValue, maxValue);
}

void RangedFloat::reflect(platform::StructBuilder<RangedFloat>& s) {
    s.field("minValue", &RangedFloat::minValue).field("maxValue", &RangedFloat::maxValue);
}

}  // namespace Morv
