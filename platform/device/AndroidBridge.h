#pragma once
// AndroidBridge: the engine's way into the Android runtime. Code that needs an Android service looks up
// a class, calls a static or an instance method, or reads a static field, naming members and their JNI
// type signatures exactly as Java declares them:
//
//   platform::AndroidBridge* bridge = platform::AndroidBridge::current();
//   if (!bridge) return;                                  // not on Android
//   platform::JavaObject locale = bridge->findClass("java.util.Locale");
//   platform::JavaObject current =
//       bridge->callStatic(locale, "getDefault", "()Ljava/util/Locale;").asObject();
//   std::string code = bridge->call(current, "getLanguage", "()Ljava/lang/String;").asString();
//   bridge->release(current);
//   bridge->release(locale);
//
// Rules for callers:
// - Every object or class handle the bridge returns is the caller's; give it back with release().
// - A Java exception, or a member the runtime lacks, throws AndroidBridgeError (the Java exception is
//   cleared first, so the runtime stays usable). Callers catch it and degrade; they never let it escape a
//   frame.
// - Arguments must match the signature ('I' int32_t, 'J' int64_t, 'Z' bool, 'F'/'D' double,
//   "Ljava/lang/String;" string, other 'L...;' JavaObject (may be empty for null), "[J" long[], "[I"
//   int[]); a mismatch, a malformed signature or a call on an empty object throws std::invalid_argument.
// - Main thread only.
//
// current() is the JNI bridge in an Android build (JniAndroidBridge, through SDL's JNI environment) and
// none elsewhere: a desktop has no Android runtime. Tests and tools install a RecordingAndroidBridge
// that plays a runtime at a chosen API level and records every call.

#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>

#include "platform/device/JavaValue.h"

namespace platform {

class AndroidBridge {
  public:
    virtual ~AndroidBridge() = default;

    // The bridge of this run, or null when there is no Android runtime.
    static AndroidBridge* current() { return shared().get(); }
    // The same, shared: for code that keeps the bridge beyond the call (install may replace it).
    static std::shared_ptr<AndroidBridge> shared();
    // Replaces the bridge of the run; null puts the platform's own back (none on a desktop).
    static void install(std::shared_ptr<AndroidBridge> bridge);

    // The class with binary name `name` ("android.os.Build$VERSION"), or an empty handle when the runtime
    // has no such class.
    JavaObject findClass(std::string_view name) { return doFindClass(name); }
    // The activity the game runs in.
    JavaObject currentActivity() { return doCurrentActivity(); }

    JavaValue callStatic(JavaObject javaClass, std::string_view method, std::string_view signature,
                         std::initializer_list<JavaValue> args = {});
    JavaValue call(JavaObject object, std::string_view method, std::string_view signature,
                   std::initializer_list<JavaValue> args = {});
    // `signature` is the field's type ("I").
    JavaValue staticField(JavaObject javaClass, std::string_view field, std::string_view signature);

    // Gives a handle back; an empty handle is ignored.
    void release(JavaObject object) {
        if (object) doRelease(object);
    }

    // android.os.Build$VERSION.SDK_INT: the device's API level.
    int sdkInt();

  protected:
    enum class CallKind { Static, Instance };
    virtual JavaObject doFindClass(std::string_view name) = 0;
    virtual JavaObject doCurrentActivity() = 0;
    // Arguments already checked against the signature.
    virtual JavaValue doCall(CallKind kind, JavaObject target, std::string_view method,
                             std::string_view signature, std::span<const JavaValue> args) = 0;
    virtual JavaValue doStaticField(JavaObject javaClass, std::string_view field,
                                    std::string_view signature) = 0;
    virtual void doRelease(JavaObject object) = 0;
};

// A JNI method signature taken apart: "(J[I)V" gives parameters {"J", "[I"} and result "V".
struct JavaSignature {
    std::vector<std::string_view> parameters;
    std::string_view result;

    // Throws std::invalid_argument naming `signature` when it is not a method signature.
    static JavaSignature parse(std::string_view signature);
    // True when `type` is one JNI field type ("I", "Ljava/lang/String;", "[J").
    static bool isFieldType(std::string_view type);
    // Throws std::invalid_argument naming `method`, the argument's position and both types when `args`
    // does not fit.
    void check(std::string_view method, std::span<const JavaValue> args) const;
    // Whether `value` may stand for a value of JNI type `type`.
    static bool fits(std::string_view type, const JavaValue& value);
};

}  // namespace platform
