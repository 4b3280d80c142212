#pragma once
// IActivatable: something that can be switched on and off from outside (the road controller, the input
// component).

class IActivatable {
  public:
    virtual ~IActivatable() = default;
    virtual void activate() = 0;
    virtual void deactivate() = 0;
    virtual bool isActive() const = 0;
};
