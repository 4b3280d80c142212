#pragma once
// IMachine: marks the particle machine. No members.

class IMachine {
  public:
    virtual ~IMachine() = default;
};
