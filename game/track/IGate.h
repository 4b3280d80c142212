#pragma once
// IGate: marks the gate classes. No members.

class IGate {
  public:
    virtual ~IGate() = default;
};
