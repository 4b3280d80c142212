#pragma once
// CsvReader: reads comma-separated text, as spreadsheets write it (RFC 4180, with lenient line ends).
//
// - A UTF-8 byte-order mark at the start is skipped.
// - Records end at a line feed, a carriage return and line feed, or a lone carriage return.
// - A field that starts with a double quote runs to the next lone double quote; inside it commas and line
//   ends are text and "" stands for one quote. Line ends inside quotes come out as "\n" whatever the file
//   used. A quote inside an unquoted field is an ordinary character.
// - Nothing is trimmed. Empty lines give no record, and neither does the line end after the last record.
//
// A malformed record (text after a closing quote, or a quoted field that runs to the end of the text)
// keeps the fields read so far and says what is wrong in `error`; reading goes on at the next line.
// Each record knows the line its text starts on (1 for the first), for messages that point at it.

#include <string>
#include <string_view>
#include <vector>

namespace Morv {

struct CsvRecord {
    int line = 0;
    std::vector<std::string> fields;
    std::string error;  // empty for a sound record
};

class CsvReader {
  public:
    static std::vector<CsvRecord> read(std::string_view text);
};

}  // namespace Morv
