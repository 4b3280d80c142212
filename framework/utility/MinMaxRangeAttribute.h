#pragma once
// The authoring bounds of a RangedFloat field: the lowest and highest value an author may give either end
// of the range. It only describes the field for authoring tools and has no effect at run time.

namespace Morv {

class MinMaxRangeAttribute {
  public:
    constexpr MinMaxRangeAttribute(float min, float max) : _min(min), _max(max) {}

    constexpr float min() const { return _min; }
    constexpr float max() const { return _max; }

  private:
    float _min;
    float _max;
};

}  // namespace Morv
