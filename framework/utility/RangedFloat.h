#pragma once
// A closed float range with a random pick, authored as two values (volume and pitch ranges of sounds,
// for example): {"minValue": 0.8, "maxValue": 1.0}. A single float converts to the range holding only
// that value.

#include "platform/reflection/Reflected.h"

namespace Morv {

struct RangedFloat {
    float minValue = 0.0f;
    float maxValue = 0.0f;

    RangedFloat() = default;
    RangedFloat(float minValue, float maxValue) : minValue(minValue), maxValue(maxValue) {}
    RangedFloat(float value) : minValue(value), maxValue(value) {}  // implicit on purpose

    // Uniform from minValue to maxValue, both included, from the shared random generator. Bounds given in
    // the wrong order are taken the right way round.
    float random() const;

    bool operator==(const RangedFloat&) const = default;

    static void reflect(platform::StructBuilder<RangedFloat>& s);
};

}  // namespace Morv
