#pragma once
// JniAndroidBridge: the AndroidBridge of an Android build, over the JNI environment and the activity SDL
// gives the game's thread (SDL_AndroidGetJNIEnv, SDL_AndroidGetActivity). Compiled for Android only.
//
// Handles are global references kept in a table (slot + 1 is the handle), so they stay valid across
// frames until released. Classes are looked up with the activity's class loader, which also finds the
// application's own classes (FindClass on a native thread would only see the system's). Every JNI call is
// followed by an exception check: a pending Java exception is described into the AndroidBridgeError
// message and cleared.

#if defined(__ANDROID__)

#include <jni.h>

#include <vector>

#include "platform/device/AndroidBridge.h"

namespace platform {

class JniAndroidBridge final : public AndroidBridge {
  public:
    JniAndroidBridge();
    ~JniAndroidBridge() override;

  protected:
    JavaObject doFindClass(std::string_view name) override;
    JavaObject doCurrentActivity() override;
    JavaValue doCall(CallKind kind, JavaObject target, std::string_view method, std::string_view signature,
                     std::span<const JavaValue> args) override;
    JavaValue doStaticField(JavaObject javaClass, std::string_view field,
                            std::string_view signature) override;
    void doRelease(JavaObject object) override;

  private:
    JNIEnv* env() const;
    // Keeps `local` as a global reference and drops the local one; null gives the empty handle.
    JavaObject keep(JNIEnv* env, jobject local);
    jobject resolve(JavaObject object) const;  // throws std::invalid_argument for a stale handle
    // Throws AndroidBridgeError("`what`: <exception>") when a Java exception is pending, clearing it.
    void check(JNIEnv* env, std::string_view what) const;

    std::vector<jobject> slots_;  // global references; null marks a free slot
    std::vector<uint32_t> free_;
};

}  // namespace platform

#endif
