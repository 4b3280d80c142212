// JniAndroidBridge, in sections: the handle table (keep, resolve), Java exceptions (check), class and
// activity look-ups, method calls (arguments by signature, then the result by its type), static fields,
// release.

#include "platform/device/JniAndroidBridge.h"

#if defined(__ANDROID__)

#include <SDL_system.h>

#include <string>

namespace platform {

namespace {

// Pops the local reference frame pushed for one call, whatever way the call leaves.
class LocalFrame {
  public:
    // Asks the JVM for room for at least 32 local references; those created from here on belong to
    // this frame.
    explicit LocalFrame(JNIEnv* env) : env_(env) { env_->PushLocalFrame(32); }
    // Passing nullptr carries no reference out of the frame, so an object that must outlive the
    // call has to go through keep before this runs.
    ~LocalFrame() { env_->PopLocalFrame(nullptr); }
    // A copy would pop the frame a second time, so copying is ruled out.
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

  private:
    JNIEnv* env_;
};

// JNI takes null-terminated names, which a string_view does not guarantee; the owned copy supplies
// the terminator through c_str.
std::string text(std::string_view view) {
    return std::string(view);
}

}  // namespace

JniAndroidBridge::JniAndroidBridge() = default;

// Drops the global references of handles that callers never gave back; without a JNI environment
// on this thread they cannot be deleted and are left alone.
JniAndroidBridge::~JniAndroidBridge() {
    JNIEnv* jni = env();
    if (!jni) return;
    for (jobject global : slots_)
        if (global) jni->DeleteGlobalRef(global);
}

// Asked for anew at each use rather than stored, because a JNIEnv is valid only on the thread it
// belongs to.
JNIEnv* JniAndroidBridge::env() const {
    return static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
}

// Puts the object into the most recently freed slot, or a new one at the end. The first object
// kept takes slot 0 and handle 1; once handle 1 is released, the next object gets handle 1 again,
// so a caller must not hold on to a handle after releasing it.
JavaObject JniAndroidBridge::keep(JNIEnv* jni, jobject local) {
    if (!local) return {};
    jobject global = jni->NewGlobalRef(local);
    // The local reference is dropped at once because doCurrentActivity pushes no LocalFrame that
    // would free it.
    jni->DeleteLocalRef(local);
    if (!free_.empty()) {
        const uint32_t slot = free_.back();
        free_.pop_back();
        slots_[slot] = global;
        return JavaObject{slot + 1};
    }
    slots_.push_back(global);
    // After the push the size equals the new slot's index plus one, which is the handle.
    return JavaObject{static_cast<uint32_t>(slots_.size())};
}

// The empty handle becomes a null reference, which is how doCall passes Java null. With three
// slots, handle 4 was never given out, and a handle whose slot holds null has been released; both
// throw.
jobject JniAndroidBridge::resolve(JavaObject object) const {
    if (!object) return nullptr;
    if (object.id > slots_.size() || !slots_[object.id - 1])
        throw std::invalid_argument("[JniAndroidBridge] handle " + std::to_string(object.id) +
                                    " was released or never given out");
    return slots_[object.id - 1];
}

// Call this straight after a JNI call that may throw, before its result is used. With nothing
// pending it returns at once.
void JniAndroidBridge::check(JNIEnv* jni, std::string_view what) const {
    if (!jni->ExceptionCheck()) return;
    jthrowable thrown = jni->ExceptionOccurred();
    // The throwable is fetched first and the exception cleared second, since FindClass,
    // GetMethodID and the toString call below must not run while an exception is pending.
    jni->ExceptionClear();
    std::string description = "unknown Java exception";
    jclass throwable = jni->FindClass("java/lang/Throwable");
    if (throwable) {
        jmethodID toString = jni->GetMethodID(throwable, "toString", "()Ljava/lang/String;");
        auto message = toString ? static_cast<jstring>(jni->CallObjectMethod(thrown, toString)) : nullptr;
        // toString can throw as well; that second exception is discarded and the default
        // description stays.
        if (jni->ExceptionCheck()) jni->ExceptionClear();
        if (message) {
            const char* chars = jni->GetStringUTFChars(message, nullptr);
            description = chars;
            jni->ReleaseStringUTFChars(message, chars);
        }
    }
    throw AndroidBridgeError(text(what) + ": " + description);
}

// Each call adds another global reference to the same activity, so each returned handle needs its
// own release.
JavaObject JniAndroidBridge::doCurrentActivity() {
    JNIEnv* jni = env();
    if (!jni) throw AndroidBridgeError("[JniAndroidBridge] no JNI environment on this thread");
    return keep(jni, static_cast<jobject>(SDL_AndroidGetActivity()));
}

// Asks the activity for its class loader and has that load the class. The name goes to loadClass
// unchanged, so it is written with dots, as in android.os.VibrationEffect, not with the slashes of
// JNI signatures.
JavaObject JniAndroidBridge::doFindClass(std::string_view name) {
    JNIEnv* jni = env();
    if (!jni) throw AndroidBridgeError("[JniAndroidBridge] no JNI environment on this thread");
    LocalFrame frame(jni);
    auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
    jclass activityClass = jni->GetObjectClass(activity);
    jmethodID getClassLoader = jni->GetMethodID(activityClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    check(jni, "getClassLoader");
    jobject loader = jni->CallObjectMethod(activity, getClassLoader);
    check(jni, "getClassLoader");
    jclass loaderClass = jni->GetObjectClass(loader);
    jmethodID loadClass = jni->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    check(jni, "loadClass");
    jobject found = jni->CallObjectMethod(loader, loadClass, jni->NewStringUTF(text(name).c_str()));
    // A class that cannot be loaded is an ordinary answer here, the empty handle, so the exception
    // is cleared instead of going through check.
    if (jni->ExceptionCheck()) {
        // ClassNotFoundException: the runtime has no such class.
        jni->ExceptionClear();
        return {};
    }
    // The global reference made by keep survives the frame, which is popped after the return value
    // has been built.
    return keep(jni, found);
}

// Resolves the target, looks up the method, turns the arguments into jvalues by parameter type and
// picks the JNI call by result type. For a static call the target is the handle of the class
// itself, otherwise that of the instance.
JavaValue JniAndroidBridge::doCall(CallKind kind, JavaObject target, std::string_view method,
                                   std::string_view signature, std::span<const JavaValue> args) {
    JNIEnv* jni = env();
    if (!jni) throw AndroidBridgeError("[JniAndroidBridge] no JNI environment on this thread");
    const JavaSignature parsed = JavaSignature::parse(signature);
    LocalFrame frame(jni);
    jobject self = resolve(target);
    const std::string name = text(method);
    const std::string sig = text(signature);
    jclass owner = kind == CallKind::Static ? static_cast<jclass>(self) : jni->GetObjectClass(self);
    jmethodID id = kind == CallKind::Static ? jni->GetStaticMethodID(owner, name.c_str(), sig.c_str())
                                            : jni->GetMethodID(owner, name.c_str(), sig.c_str());
    // A failed look-up leaves a Java exception pending and no usable id, so this must come before
    // the id is used.
    check(jni, name);

    std::vector<jvalue> values(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
        // Argument i is converted by the type of parameter i, so there must not be more arguments
        // than the signature has parameters.
        const std::string_view type = parsed.parameters[i];
        const JavaValue& arg = args[i];
        jvalue& value = values[i];
        // Primitive types are a single letter; strings, arrays and other classes begin with L or [
        // and share the default case. The accessors do not convert between types: an int passed
        // for a J parameter throws std::invalid_argument.
        switch (type.front()) {
            case 'Z':
                value.z = arg.asBool() ? JNI_TRUE : JNI_FALSE;
                break;
            case 'B':
                // Byte, char and short have no JavaValue type of their own and travel as int. The
                // cast keeps the low bits, so 300 arrives in Java as the byte 44.
                value.b = static_cast<jbyte>(arg.asInt());
                break;
            case 'C':
                value.c = static_cast<jchar>(arg.asInt());
                break;
            case 'S':
                value.s = static_cast<jshort>(arg.asInt());
                break;
            case 'I':
                value.i = arg.asInt();
                break;
            case 'J':
                value.j = arg.asLong();
                break;
            case 'F':
                value.f = static_cast<jfloat>(arg.asDouble());
                break;
            case 'D':
                value.d = arg.asDouble();
                break;
            default:
                if (type == "Ljava/lang/String;") {
                    value.l = jni->NewStringUTF(arg.asString().c_str());
                } else if (type == "[J") {
                    // Unlike the accessors, std::get reports an argument of another type with
                    // std::bad_variant_access.
                    const auto& longs = std::get<std::vector<int64_t>>(arg.variant());
                    jlongArray array = jni->NewLongArray(static_cast<jsize>(longs.size()));
                    std::vector<jlong> copy(longs.begin(), longs.end());
                    jni->SetLongArrayRegion(array, 0, static_cast<jsize>(copy.size()), copy.data());
                    value.l = array;
                } else if (type == "[I") {
                    const auto& ints = std::get<std::vector<int32_t>>(arg.variant());
                    jintArray array = jni->NewIntArray(static_cast<jsize>(ints.size()));
                    std::vector<jint> copy(ints.begin(), ints.end());
                    jni->SetIntArrayRegion(array, 0, static_cast<jsize>(copy.size()), copy.data());
                    value.l = array;
                } else {
                    // An empty handle goes in as Java null. Arrays other than long[] and int[]
                    // also come here and must be passed as object handles.
                    value.l = resolve(arg.asObject());
                }
                // Only the default case creates Java objects, which can fail with an exception, so
                // the primitive cases need no check. The new local references stay alive until the
                // frame is popped, after the method has run.
                check(jni, name);
        }
    }

    const bool isStatic = kind == CallKind::Static;
    const jvalue* list = values.data();
    const std::string_view result = parsed.result;
    JavaValue answer;
    switch (result.front()) {
        case 'V':
            isStatic ? jni->CallStaticVoidMethodA(owner, id, list) : jni->CallVoidMethodA(self, id, list);
            break;
        case 'Z':
            // The comparison yields a real bool; a bare jboolean is an integer type and would be
            // stored as an int.
            answer = (isStatic ? jni->CallStaticBooleanMethodA(owner, id, list)
                               : jni->CallBooleanMethodA(self, id, list)) == JNI_TRUE;
            break;
        case 'B':
            // Byte, char and short results are widened to int, the smallest integer type a
            // JavaValue holds; the char A comes back as 65.
            answer = int32_t{isStatic ? jni->CallStaticByteMethodA(owner, id, list)
                                      : jni->CallByteMethodA(self, id, list)};
            break;
        case 'C':
            answer = int32_t{isStatic ? jni->CallStaticCharMethodA(owner, id, list)
                                      : jni->CallCharMethodA(self, id, list)};
            break;
        case 'S':
            answer = int32_t{isStatic ? jni->CallStaticShortMethodA(owner, id, list)
                                      : jni->CallShortMethodA(self, id, list)};
            break;
        case 'I':
            answer = int32_t{isStatic ? jni->CallStaticIntMethodA(owner, id, list)
                                      : jni->CallIntMethodA(self, id, list)};
            break;
        case 'J':
            answer = int64_t{isStatic ? jni->CallStaticLongMethodA(owner, id, list)
                                      : jni->CallLongMethodA(self, id, list)};
            break;
        case 'F':
            answer = double{isStatic ? jni->CallStaticFloatMethodA(owner, id, list)
                                     : jni->CallFloatMethodA(self, id, list)};
            break;
        case 'D':
            answer = isStatic ? jni->CallStaticDoubleMethodA(owner, id, list)
                              : jni->CallDoubleMethodA(self, id, list);
            break;
        default: {
            jobject object = isStatic ? jni->CallStaticObjectMethodA(owner, id, list)
                                      : jni->CallObjectMethodA(self, id, list);
            // Checked here as well as at the end, because the string and array functions below
            // must not be called while an exception is pending.
            check(jni, name);
            if (result == "Ljava/lang/String;") {
                std::string string;
                // A null String leaves the text empty, so callers cannot tell null from an empty
                // string.
                if (object) {
                    const char* chars = jni->GetStringUTFChars(static_cast<jstring>(object), nullptr);
                    string = chars;
                    jni->ReleaseStringUTFChars(static_cast<jstring>(object), chars);
                }
                answer = std::move(string);
            } else if (result == "[J" && object) {
                auto array = static_cast<jlongArray>(object);
                std::vector<jlong> copy(static_cast<size_t>(jni->GetArrayLength(array)));
                jni->GetLongArrayRegion(array, 0, static_cast<jsize>(copy.size()), copy.data());
                answer = std::vector<int64_t>(copy.begin(), copy.end());
            } else if (result == "[I" && object) {
                auto array = static_cast<jintArray>(object);
                std::vector<jint> copy(static_cast<size_t>(jni->GetArrayLength(array)));
                jni->GetIntArrayRegion(array, 0, static_cast<jsize>(copy.size()), copy.data());
                answer = std::vector<int32_t>(copy.begin(), copy.end());
            } else {
                // Null arrays end up here too: a method declared to return long[] gives the empty
                // object handle, not an empty vector, when Java returns null.
                answer = keep(jni, object);
            }
        }
    }
    // Covers the void and primitive calls. If the method threw, the value already placed in answer
    // is meaningless, and the throw discards it.
    check(jni, name);
    return answer;
}

// Reads the field through the getter for its type, with the same widening as doCall's results.
// Array fields differ: they come back as object handles, not as copied vectors.
JavaValue JniAndroidBridge::doStaticField(JavaObject javaClass, std::string_view field,
                                          std::string_view signature) {
    JNIEnv* jni = env();
    if (!jni) throw AndroidBridgeError("[JniAndroidBridge] no JNI environment on this thread");
    LocalFrame frame(jni);
    auto owner = static_cast<jclass>(resolve(javaClass));
    const std::string name = text(field);
    jfieldID id = jni->GetStaticFieldID(owner, name.c_str(), text(signature).c_str());
    // A missing field, or one of another type, leaves an exception pending that must be turned
    // into an error before the id is used.
    check(jni, name);
    JavaValue answer;
    switch (signature.front()) {
        case 'Z':
            answer = jni->GetStaticBooleanField(owner, id) == JNI_TRUE;
            break;
        case 'B':
            answer = int32_t{jni->GetStaticByteField(owner, id)};
            break;
        case 'C':
            answer = int32_t{jni->GetStaticCharField(owner, id)};
            break;
        case 'S':
            answer = int32_t{jni->GetStaticShortField(owner, id)};
            break;
        case 'I':
            answer = int32_t{jni->GetStaticIntField(owner, id)};
            break;
        case 'J':
            answer = int64_t{jni->GetStaticLongField(owner, id)};
            break;
        case 'F':
            answer = double{jni->GetStaticFloatField(owner, id)};
            break;
        case 'D':
            answer = jni->GetStaticDoubleField(owner, id);
            break;
        default: {
            jobject object = jni->GetStaticObjectField(owner, id);
            if (signature == "Ljava/lang/String;") {
                std::string string;
                if (object) {
                    const char* chars = jni->GetStringUTFChars(static_cast<jstring>(object), nullptr);
                    string = chars;
                    jni->ReleaseStringUTFChars(static_cast<jstring>(object), chars);
                }
                answer = std::move(string);
            } else {
                answer = keep(jni, object);
            }
        }
    }
    check(jni, name);
    return answer;
}

// A stale handle throws in resolve before the table is touched, so releasing twice cannot put the
// same slot on the free list twice.
void JniAndroidBridge::doRelease(JavaObject object) {
    jobject global = resolve(object);
    if (JNIEnv* jni = env()) jni->DeleteGlobalRef(global);
    // The null entry makes resolve reject the old handle, and the free list lets keep reuse the
    // slot; the two must change together.
    slots_[object.id - 1] = nullptr;
    free_.push_back(object.id - 1);
}

}  // namespace platform

#endif
