/*
 * Splits the text in one forward pass. CsvReader::read makes a Parser for the call, and readAll
 * asks readRecord for records until the text is used up. All the steps share pos_ and line_, so
 * whatever moves past a line end must go through skipLineEnd to keep the line numbers right. Field
 * text is copied out, so the records do not depend on the input staying alive.
 */
#include "framework/localization/CsvReader.h"

namespace Morv {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Walks the text one record at a time.
class Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {
        if (text_.substr(0, kByteOrderMark.size()) == kByteOrderMark) pos_ = kByteOrderMark.size();
    }

    std::vector<CsvRecord> readAll() {
        std::vector<CsvRecord> records;
        while (pos_ < text_.size()) {
            CsvRecord record = readRecord();
            // An empty line reads as one empty field. A line holding just \"\" looks the same and
            // is dropped too, while a lone comma gives two empty fields and is kept.
            const bool blank = record.fields.size() == 1 && record.fields[0].empty() && record.error.empty();
            if (!blank) records.push_back(std::move(record));
        }
        return records;
    }

  private:
    bool atEnd() const { return pos_ >= text_.size(); }
    char peek() const { return text_[pos_]; }
    bool atLineEnd() const { return !atEnd() && (peek() == '\n' || peek() == '\r'); }

    // Steps over one line end (CR LF counts as one) and counts the line.
    void skipLineEnd() {
        if (peek() == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
        ++pos_;
        ++line_;
    }

    CsvRecord readRecord() {
        CsvRecord record;
        // Taken before the fields are read, since a quoted field may span lines and move line_ on.
        record.line = line_;
        while (true) {
            std::string field;
            if (!atEnd() && peek() == '"') {
                if (!readQuoted(field)) {
                    record.fields.push_back(std::move(field));
                    record.error = "a quoted field has no closing quote";
                    return record;
                }
                // After a closing quote a comma, a line end or the end of the text may follow;
                // anything else marks the record as malformed.
                if (!atEnd() && peek() != ',' && !atLineEnd()) {
                    record.fields.push_back(std::move(field));
                    record.error =
                        "text follows the closing quote of field " + std::to_string(record.fields.size());
                    skipRestOfLine();
                    return record;
                }
            } else {
                while (!atEnd() && peek() != ',' && !atLineEnd()) field += text_[pos_++];
            }
            record.fields.push_back(std::move(field));
            if (atEnd()) return record;
            if (peek() == ',') {
                // Goes round again even at the end of the text, so "a," gives two fields, the
                // second empty.
                ++pos_;
                continue;
            }
            skipLineEnd();
            return record;
        }
    }

    // From the opening quote to just past the closing one; false when the text ends first.
    bool readQuoted(std::string& field) {
        ++pos_;
        while (!atEnd()) {
            const char c = peek();
            if (c == '"') {
                // A doubled quote is one quote of text: "a""b" comes out as a"b.
                if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
                    field += '"';
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                return true;
            }
            if (c == '\r' || c == '\n') {
                skipLineEnd();
                field += '\n';
                continue;
            }
            field += c;
            ++pos_;
        }
        return false;
    }

    void skipRestOfLine() {
        while (!atEnd() && !atLineEnd()) ++pos_;
        if (!atEnd()) skipLineEnd();
    }

    std::string_view text_;
    size_t pos_ = 0;
    int line_ = 1;
};

}  // namespace

std::vector<CsvRecord> CsvReader::read(std::string_view text) {
    return Parser(text).readAll();
}

}  // namespace Morv
