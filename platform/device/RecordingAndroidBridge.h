#pragma once
// RecordingAndroidBridge: a small stand-in for the Android runtime, for tests and desktop tools. It plays a
// device at a chosen API level and records every call as a line of text, so that a test can compare the
// exact calls made:
//
//   findClass("android.os.VibrationEffect")
//   android.os.Build$VERSION.SDK_INT
//   activity.getSystemService("vibrator")
//   android.os.VibrationEffect.createOneShot(20, 150)
//   vibrator.vibrate(createOneShot)
//
// Static calls are written with the class name, instance calls with the object's label, arguments as
// numbers, quoted strings, labels and [a, b] arrays. Releases are not recorded; liveObjects() counts the
// handles not yet given back.
//
// The runtime it starts with: the classes android.os.Build$VERSION (SDK_INT = the level), java.util.Locale
// and, from API level 26, android.os.VibrationEffect; an activity labelled "activity" whose
// getSystemService("vibrator") answers an object labelled "vibrator" (any other service: null), and whose
// vibrator's hasVibrator() answers true. Every other call answers the default of its result type: nothing,
// false, 0, "" or a new object labelled with the method's name. Tests script the rest (answer, fail).
// Not part of Android or iOS builds, which have the real runtime or none.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/DeviceTarget.h"
#include "platform/device/AndroidBridge.h"

#if !GELATOWER_ANDROID && !GELATOWER_IOS

namespace platform {

class RecordingAndroidBridge final : public AndroidBridge {
  public:
    using Answer = std::function<JavaValue(std::span<const JavaValue> args)>;

    explicit RecordingAndroidBridge(int sdkInt);

    // Classes the runtime has.
    void addClass(std::string name);
    void removeClass(const std::string& name);
    void setStaticField(const std::string& className, const std::string& field, JavaValue value);

    // The answer of method `method` of the class or object labelled `target` from now on.
    void answer(const std::string& target, const std::string& method, Answer answer);
    // From now on that method throws AndroidBridgeError(message) (recorded first, as the call was made).
    void fail(const std::string& target, const std::string& method, std::string message);
    // A new object with `label`, for answers to return. The caller of the bridge owns it.
    JavaObject makeObject(std::string label);
    // The label of a live handle; "null" for an empty one.
    std::string label(JavaObject object) const;

    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    int liveObjects() const { return static_cast<int>(labels_.size()); }

  protected:
    JavaObject doFindClass(std::string_view name) override;
    JavaObject doCurrentActivity() override;
    JavaValue doCall(CallKind kind, JavaObject target, std::string_view method, std::string_view signature,
                     std::span<const JavaValue> args) override;
    JavaValue doStaticField(JavaObject javaClass, std::string_view field,
                            std::string_view signature) override;
    void doRelease(JavaObject object) override;

  private:
    std::string render(const JavaValue& value) const;
    const std::string& labelOf(JavaObject object) const;  // throws std::invalid_argument for a stale handle
    JavaValue defaultResult(std::string_view method, std::string_view result);

    std::set<std::string> classes_;
    std::map<std::string, JavaValue> staticFields_;  // "class.field"
    std::map<std::string, Answer> answers_;          // "target.method"
    std::map<uint32_t, std::string> labels_;         // live handles
    uint32_t nextId_ = 1;
    std::vector<std::string> calls_;
};

}  // namespace platform

#endif
