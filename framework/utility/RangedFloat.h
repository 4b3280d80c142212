#pragma once
// A closed float range with a random pick, authored as two values (volume and pitch ranges of sounds,
// for example). A single float converts to the range holding only that value.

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
};

}  // namespace Morv
