/*
 * Holds the one bridge of the process and puts checks in front of the virtual hooks, so that an
 * implementation gets a non-null target and arguments that fit the signature. callStatic and call
 * take the same path: refuse a null handle, parse the signature, compare the arguments with it,
 * then pass the original signature text on to doCall. staticField does the same with a single
 * field type. Parsing works on views into the caller's text and copies none of it except into
 * error messages.
 */
#include "platform/device/AndroidBridge.h"

#include <string>

#if defined(__ANDROID__)
#include "platform/device/JniAndroidBridge.h"
#endif

namespace platform {

namespace {

// A function-local static, so the slot exists at its first use even when another file's static
// initialiser asks for the bridge.
std::shared_ptr<AndroidBridge>& installed() {
    static std::shared_ptr<AndroidBridge> bridge;
    return bridge;
}

std::shared_ptr<AndroidBridge> platformBridge() {
#if defined(__ANDROID__)
    return std::make_shared<JniAndroidBridge>();
#else
    return nullptr;
#endif
}

[[noreturn]] void badSignature(std::string_view signature) {
    throw std::invalid_argument("[JavaSignature] not a method signature: \"" + std::string(signature) + "\"");
}

// The length of the field type at the start of `text`, or 0 when there is none.
size_t fieldTypeLength(std::string_view text) {
    // Array brackets are skipped first and count towards the length: "[J" gives 2. Brackets with
    // nothing after them give 0.
    size_t at = 0;
    while (at < text.size() && text[at] == '[') ++at;
    if (at >= text.size()) return 0;
    switch (text[at]) {
        case 'Z':
        case 'B':
        case 'C':
        case 'S':
        case 'I':
        case 'J':
        case 'F':
        case 'D':
            return at + 1;
        case 'L': {
            const size_t end = text.find(';', at);
            // The length includes the semicolon, so "Lab;I" gives 4 and leaves "I" for the next
            // round. A missing semicolon or an empty name ("L;") gives 0.
            return end == std::string_view::npos || end == at + 1 ? 0 : end + 1;
        }
        default:
            return 0;
    }
}

}  // namespace

std::shared_ptr<AndroidBridge> AndroidBridge::shared() {
    // Records the attempt, not its success: where platformBridge gives null, later calls don't try
    // again. A bridge installed before the first call is kept.
    static bool made = false;
    if (!made) {
        made = true;
        if (!installed()) installed() = platformBridge();
    }
    return installed();
}

void AndroidBridge::install(std::shared_ptr<AndroidBridge> bridge) {
    // On Android a null argument makes a new JniAndroidBridge; it does not bring an earlier one
    // back.
    installed() = bridge ? std::move(bridge) : platformBridge();
}

JavaValue AndroidBridge::callStatic(JavaObject javaClass, std::string_view method, std::string_view signature,
                                    std::initializer_list<JavaValue> args) {
    if (!javaClass)
        throw std::invalid_argument("[AndroidBridge::callStatic] " + std::string(method) +
                                    " on a null class");
    // The span only views the caller's argument list, which lives until the call returns; a doCall
    // that needs the values longer must copy them.
    const std::span<const JavaValue> list(args.begin(), args.size());
    JavaSignature::parse(signature).check(method, list);
    return doCall(CallKind::Static, javaClass, method, signature, list);
}

JavaValue AndroidBridge::call(JavaObject object, std::string_view method, std::string_view signature,
                              std::initializer_list<JavaValue> args) {
    if (!object)
        throw std::invalid_argument("[AndroidBridge::call] " + std::string(method) + " on a null object");
    const std::span<const JavaValue> list(args.begin(), args.size());
    JavaSignature::parse(signature).check(method, list);
    return doCall(CallKind::Instance, object, method, signature, list);
}

JavaValue AndroidBridge::staticField(JavaObject javaClass, std::string_view field,
                                     std::string_view signature) {
    if (!javaClass)
        throw std::invalid_argument("[AndroidBridge::staticField] " + std::string(field) +
                                    " of a null class");
    if (!JavaSignature::isFieldType(signature))
        throw std::invalid_argument("[AndroidBridge::staticField] not a field type: \"" +
                                    std::string(signature) + "\"");
    return doStaticField(javaClass, field, signature);
}

int AndroidBridge::sdkInt() {
    const JavaObject version = findClass("android.os.Build$VERSION");
    if (!version) throw AndroidBridgeError("[AndroidBridge::sdkInt] no class android.os.Build$VERSION");
    // The class handle must be given back on both paths: staticField can throw, and so can asInt
    // when the value is not an int. The handler releases it and passes the same exception on.
    try {
        const int level = staticField(version, "SDK_INT", "I").asInt();
        release(version);
        return level;
    } catch (...) {
        release(version);
        throw;
    }
}

// For "(J[I)V" the loop takes "J" at 1 and "[I" at 2, stops at the ")" at 4 and leaves "V" as the
// result. The stored views point into `signature`, so the parsed value must not outlive that text.
JavaSignature JavaSignature::parse(std::string_view signature) {
    if (signature.size() < 3 || signature.front() != '(') badSignature(signature);
    JavaSignature parsed;
    size_t at = 1;
    while (at < signature.size() && signature[at] != ')') {
        const size_t length = fieldTypeLength(signature.substr(at));
        if (length == 0) badSignature(signature);
        parsed.parameters.push_back(signature.substr(at, length));
        at += length;
    }
    // The loop also ends when the text runs out before a ")"; substr would then be asked to start
    // past the end.
    if (at >= signature.size()) badSignature(signature);
    parsed.result = signature.substr(at + 1);
    // "V" is accepted only here: fieldTypeLength does not know it, so "(V)V" is refused.
    if (parsed.result != "V" && !isFieldType(parsed.result)) badSignature(signature);
    return parsed;
}

bool JavaSignature::isFieldType(std::string_view type) {
    // The length must cover the whole text: "II" begins with a field type of length 1 but is not
    // one type. Empty text needs its own test, since its length 0 would match its size.
    return !type.empty() && fieldTypeLength(type) == type.size();
}

bool JavaSignature::fits(std::string_view type, const JavaValue& value) {
    const auto& held = value.variant();
    if (type == "Z") return std::holds_alternative<bool>(held);
    if (type == "B" || type == "C" || type == "S" || type == "I")
        return std::holds_alternative<int32_t>(held);
    if (type == "J") return std::holds_alternative<int64_t>(held);
    if (type == "F" || type == "D") return std::holds_alternative<double>(held);
    // These exact types must come before the general test below, which would demand a JavaObject
    // for strings and for long and int arrays too.
    if (type == "Ljava/lang/String;") return std::holds_alternative<std::string>(held);
    if (type == "[J") return std::holds_alternative<std::vector<int64_t>>(held);
    if (type == "[I") return std::holds_alternative<std::vector<int32_t>>(held);
    return !type.empty() && (type.front() == 'L' || type.front() == '[') &&
           std::holds_alternative<JavaObject>(held);
}

void JavaSignature::check(std::string_view method, std::span<const JavaValue> args) const {
    // The counts are compared first because the loop uses one index for both lists.
    if (args.size() != parameters.size())
        throw std::invalid_argument("[JavaSignature] " + std::string(method) + " takes " +
                                    std::to_string(parameters.size()) + " arguments, got " +
                                    std::to_string(args.size()));
    for (size_t i = 0; i < args.size(); ++i) {
        if (!fits(parameters[i], args[i]))
            throw std::invalid_argument("[JavaSignature] argument " + std::to_string(i + 1) + " of " +
                                        std::string(method) + " is " + args[i].typeName() +
                                        ", the signature says " + std::string(parameters[i]));
    }
}

}  // namespace platform
