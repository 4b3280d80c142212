#include "platform/json/JsonParse.h"

#include <cstdint>

#include "platform/json/ContentError.h"

namespace platform {

std::string jsonNestingFault(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character cannot end the string
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth)
                return "JSON nested at most " + std::to_string(kMaxJsonDepth) + " deep (level " +
                       std::to_string(depth) + " opens at byte " + std::to_string(i) + ")";
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return {};
}

namespace {

// Follows the parser's events to know the JSON pointer of the value being read, and refuses a string
// longer than kMaxJsonStringBytes there. One frame per open array or object: the member name or the
// index of the element being read.
class StringLengthGuard {
  public:
    explicit StringLengthGuard(const std::string& file) : file_(file) {}

    bool operator()(int, Json::parse_event_t event, Json& parsed) {
        using Event = Json::parse_event_t;
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                frames_.push_back({event == Event::array_start, 0, {}});
                break;
            case Event::key:
                // A member name is named by its own pointer.
                frames_.back().key = parsed.get_ref<const std::string&>();
                check(parsed);
                break;
            case Event::value:
                check(parsed);
                advance();
                break;
            case Event::object_end:
            case Event::array_end:
                frames_.pop_back();
                advance();
                break;
        }
        return true;
    }

  private:
    struct Frame {
        bool array;
        size_t index;
        std::string key;
    };

    void advance() {
        if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
    }
    void check(const Json& parsed) const {
        if (!parsed.is_string()) return;
        const size_t bytes = parsed.get_ref<const std::string&>().size();
        if (bytes <= kMaxJsonStringBytes) return;
        throw ContentError(file_, pointer(),
                           "a string of at most " + std::to_string(kMaxJsonStringBytes) +
                               " bytes (this one has " + std::to_string(bytes) + ")");
    }
    // JSON pointer escapes: "~" as "~0", "/" as "~1".
    static std::string escaped(const std::string& token) {
        std::string out;
        for (char c : token) out += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
        return out;
    }
    // The pointer of the value being read: the open objects' member names and the open arrays' indices.
    std::string pointer() const {
        std::string out;
        for (const Frame& frame : frames_)
            out += "/" + (frame.array ? std::to_string(frame.index) : escaped(frame.key));
        return out;
    }

    const std::string& file_;
    std::vector<Frame> frames_;
};

}  // namespace

Json parseJson(std::string_view text, const std::string& file) {
    if (std::string fault = jsonNestingFault(text); !fault.empty()) throw ContentError(file, "", fault);
    try {
        return Json::parse(text, StringLengthGuard(file));
    } catch (const Json::exception& e) {
        throw ContentError(file, "", "well-formed JSON (" + std::string(e.what()) + ")");
    }
}

}  // namespace platform
