#pragma once
// HeldJavaObject: a handle from the AndroidBridge that goes back to the runtime (AndroidBridge::release)
// when it goes out of scope, also when a call on the way throws. Neither copied nor moved: it lives in the
// scope that asked for the handle.

#include "platform/device/AndroidBridge.h"

namespace platform {

class HeldJavaObject {
  public:
    HeldJavaObject(AndroidBridge& bridge, JavaObject object) : bridge_(bridge), object_(object) {}
    HeldJavaObject(const HeldJavaObject&) = delete;
    HeldJavaObject& operator=(const HeldJavaObject&) = delete;
    ~HeldJavaObject() { bridge_.release(object_); }

    JavaObject get() const { return object_; }
    explicit operator bool() const { return static_cast<bool>(object_); }

  private:
    AndroidBridge& bridge_;
    JavaObject object_;
};

}  // namespace platform
