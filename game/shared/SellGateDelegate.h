#pragma once
// SellGateDelegate: told by a sell gate that it has been passed, once per gate, with the gate's price.
// Implemented by the stack node, which puts a copy of itself on the gate's band and leaves the row.

class SellGate;

class SellGateDelegate {
  public:
    virtual ~SellGateDelegate() = default;
    virtual void onInteractWithSellGate(SellGate& sellGate, float earnedMoney) = 0;
};
