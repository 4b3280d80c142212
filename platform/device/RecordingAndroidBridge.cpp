/*
 * Imitates the Java runtime with tables of names instead of real objects. A handle maps to a
 * label, and the label joined to a member name is the key under which static fields and scripted
 * answers are found. A call is first written to the log, then served from its scripted answer or,
 * failing that, from a default chosen by result type. Objects made on the way stay in the label
 * table until released, which is what the live count measures.
 */
#include "platform/device/RecordingAndroidBridge.h"

#if !GELATOWER_ANDROID && !GELATOWER_IOS

#include <sstream>

namespace platform {

namespace {

template <typename T>
std::string renderArray(const std::vector<T>& values) {
    std::string text = "[";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ", ";
        text += std::to_string(values[i]);
    }
    return text + "]";
}

// Builds the shared key format, such as activity.getSystemService; setters and look-ups must both
// use it to meet.
std::string key(std::string_view target, std::string_view member) {
    return std::string(target) + "." + std::string(member);
}

}  // namespace

RecordingAndroidBridge::RecordingAndroidBridge(int sdkInt) {
    addClass("android.os.Build$VERSION");
    setStaticField("android.os.Build$VERSION", "SDK_INT", JavaValue(int32_t{sdkInt}));
    addClass("java.util.Locale");
    if (sdkInt >= 26) addClass("android.os.VibrationEffect");
    // Each request makes a fresh handle, so asking for the vibrator twice leaves two live objects
    // with the same label, each needing its own release.
    answer("activity", "getSystemService", [this](std::span<const JavaValue> args) {
        return args[0].asString() == "vibrator" ? JavaValue(makeObject("vibrator")) : JavaValue(JavaObject{});
    });
    answer("vibrator", "hasVibrator", [](std::span<const JavaValue>) { return JavaValue(true); });
}

void RecordingAndroidBridge::addClass(std::string name) {
    classes_.insert(std::move(name));
}

void RecordingAndroidBridge::removeClass(const std::string& name) {
    classes_.erase(name);
}

void RecordingAndroidBridge::setStaticField(const std::string& className, const std::string& field,
                                            JavaValue value) {
    staticFields_[key(className, field)] = std::move(value);
}

void RecordingAndroidBridge::answer(const std::string& target, const std::string& method, Answer answer) {
    answers_[key(target, method)] = std::move(answer);
}

void RecordingAndroidBridge::fail(const std::string& target, const std::string& method, std::string message) {
    answer(target, method, [message = std::move(message)](std::span<const JavaValue>) -> JavaValue {
        throw AndroidBridgeError(message);
    });
}

// Ids count up from 1 and are not reused after a release, so a released handle stays recognisable
// as stale and 0 remains null.
JavaObject RecordingAndroidBridge::makeObject(std::string label) {
    const JavaObject object{nextId_++};
    labels_[object.id] = std::move(label);
    return object;
}

std::string RecordingAndroidBridge::label(JavaObject object) const {
    return object ? labelOf(object) : "null";
}

const std::string& RecordingAndroidBridge::labelOf(JavaObject object) const {
    const auto found = labels_.find(object.id);
    if (found == labels_.end())
        throw std::invalid_argument("[RecordingAndroidBridge] handle " + std::to_string(object.id) +
                                    " was released or never given out");
    return found->second;
}

std::string RecordingAndroidBridge::render(const JavaValue& value) const {
    return std::visit(
        [this](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return "void";
            else if constexpr (std::is_same_v<T, bool>)
                return held ? "true" : "false";
            else if constexpr (std::is_same_v<T, std::string>)
                return "\"" + held + "\"";
            else if constexpr (std::is_same_v<T, JavaObject>)
                return label(held);
            else if constexpr (std::is_same_v<T, double>) {
                // Stream formatting keeps the log short: 0.5 is written as 0.5, where
                // std::to_string would give 0.500000.
                std::ostringstream out;
                out << held;
                return out.str();
            } else if constexpr (std::is_same_v<T, std::vector<int64_t>> ||
                                 std::is_same_v<T, std::vector<int32_t>>)
                return renderArray(held);
            else
                return std::to_string(held);
        },
        value.variant());
}

// The look-up is logged even when the class is absent, and each successful one gives a new handle
// labelled with the class name.
JavaObject RecordingAndroidBridge::doFindClass(std::string_view name) {
    calls_.push_back("findClass(\"" + std::string(name) + "\")");
    if (!classes_.contains(std::string(name))) return {};
    return makeObject(std::string(name));
}

JavaObject RecordingAndroidBridge::doCurrentActivity() {
    calls_.push_back("currentActivity()");
    return makeObject("activity");
}

JavaValue RecordingAndroidBridge::doCall(CallKind, JavaObject target, std::string_view method,
                                         std::string_view signature, std::span<const JavaValue> args) {
    // A stale target throws here, before anything is logged.
    const std::string& owner = labelOf(target);
    std::string line = key(owner, method) + "(";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0) line += ", ";
        line += render(args[i]);
    }
    calls_.push_back(line + ")");
    // Answers are found by label, not by handle, so all objects sharing a label share their
    // scripted methods.
    const auto scripted = answers_.find(key(owner, method));
    // A scripted value is returned as it is; its type is not compared with the signature here.
    if (scripted != answers_.end()) return scripted->second(args);
    return defaultResult(method, JavaSignature::parse(signature).result);
}

JavaValue RecordingAndroidBridge::doStaticField(JavaObject javaClass, std::string_view field,
                                                std::string_view signature) {
    const std::string name = key(labelOf(javaClass), field);
    calls_.push_back(name);
    const auto found = staticFields_.find(name);
    if (found == staticFields_.end())
        throw AndroidBridgeError("java.lang.NoSuchFieldError: " + std::string(field));
    // A field of another type counts as missing, as in JNI, where the look-up takes name and type
    // together.
    if (!JavaSignature::fits(signature, found->second))
        throw AndroidBridgeError("java.lang.NoSuchFieldError: " + std::string(field) + " is not " +
                                 std::string(signature));
    return found->second;
}

void RecordingAndroidBridge::doRelease(JavaObject object) {
    // Called only for its exception: erasing an unknown id would otherwise pass silently.
    labelOf(object);
    labels_.erase(object.id);
}

JavaValue RecordingAndroidBridge::defaultResult(std::string_view method, std::string_view result) {
    if (result == "V") return {};
    if (result == "Z") return JavaValue(false);
    if (result == "J") return JavaValue(int64_t{0});
    if (result == "F" || result == "D") return JavaValue(0.0);
    if (result == "Ljava/lang/String;") return JavaValue(std::string());
    // Arrays get a labelled object too, not an empty vector. The remaining types, B, C, S and I,
    // fall through to int 0.
    if (result.front() == 'L' || result.front() == '[') return JavaValue(makeObject(std::string(method)));
    return JavaValue(int32_t{0});
}

}  // namespace platform

#endif
