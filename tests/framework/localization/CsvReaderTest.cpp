// The comma-separated reader: quoting as spreadsheets write it, line ends of every kind, a byte-order
// mark, ragged and malformed records and the lines they are reported on.

#include "framework/localization/CsvReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Morv::CsvReader;
using Morv::CsvRecord;

// One record as a test writes it down: its line, its fields and its error ("" for a sound one).
struct Expected {
    int line;
    std::vector<std::string> fields;
    std::string error;
};

struct Case {
    const char* name;
    std::string text;
    std::vector<Expected> records;
};

std::string describe(const std::vector<CsvRecord>& records) {
    std::string out;
    for (const CsvRecord& r : records) {
        out += "line " + std::to_string(r.line) + ":";
        for (const std::string& f : r.fields) out += " [" + f + "]";
        if (!r.error.empty()) out += " error: " + r.error;
        out += "\n";
    }
    return out;
}

class CsvReaderCases : public testing::TestWithParam<Case> {};

TEST_P(CsvReaderCases, ReadsTheRecordsAndTheirLines) {
    const Case& c = GetParam();
    const std::vector<CsvRecord> records = CsvReader::read(c.text);
    ASSERT_EQ(records.size(), c.records.size()) << describe(records);
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].line, c.records[i].line) << "record " << i << "\n" << describe(records);
        EXPECT_EQ(records[i].fields, c.records[i].fields) << "record " << i << "\n" << describe(records);
        EXPECT_EQ(records[i].error, c.records[i].error) << "record " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, CsvReaderCases,
    testing::Values(
        Case{"Plain", "a,b\nc,d", {{1, {"a", "b"}, ""}, {2, {"c", "d"}, ""}}},
        Case{"QuotedCommas", "hello,\"Hallo, Welt, du\"\n", {{1, {"hello", "Hallo, Welt, du"}, ""}}},
        Case{"NewLinesInsideQuotes",
             "k,\"one\ntwo\r\nthree\"\nnext,x\n",
             {{1, {"k", "one\ntwo\nthree"}, ""}, {4, {"next", "x"}, ""}}},
        Case{"DoubledQuotes", "k,\"say \"\"hi\"\"\"\nq,\"\"\"\"", {{1, {"k", "say \"hi\""}, ""}, {2, {"q", "\""}, ""}}},
        Case{"EmptyQuotedField", "k,\"\"", {{1, {"k", ""}, ""}}},
        Case{"QuoteInsideAnUnquotedField", "k,a 5\" screen", {{1, {"k", "a 5\" screen"}, ""}}},
        Case{"ByteOrderMark", "\xEF\xBB\xBFk,v\nl,w", {{1, {"k", "v"}, ""}, {2, {"l", "w"}, ""}}},
        Case{"AByteOrderMarkLaterIsText", "k,v\n\xEF\xBB\xBFl,w", {{1, {"k", "v"}, ""}, {2, {"\xEF\xBB\xBFl", "w"}, ""}}},
        Case{"CarriageReturnLineEnds", "a,b\r\nc,d\r\n", {{1, {"a", "b"}, ""}, {2, {"c", "d"}, ""}}},
        Case{"LoneCarriageReturns", "a,b\rc,d\r", {{1, {"a", "b"}, ""}, {2, {"c", "d"}, ""}}},
        Case{"EmptyLinesGiveNoRecordButCount", "a,b\n\n\r\nc,d\n\n", {{1, {"a", "b"}, ""}, {4, {"c", "d"}, ""}}},
        Case{"RaggedRows",
             "a,b,c\nd\ne,\n,f",
             {{1, {"a", "b", "c"}, ""}, {2, {"d"}, ""}, {3, {"e", ""}, ""}, {4, {"", "f"}, ""}}},
        Case{"NothingIsTrimmed", " a , b \n", {{1, {" a ", " b "}, ""}}},
        Case{"Empty", "", {}},
        Case{"OnlyAByteOrderMark", "\xEF\xBB\xBF", {}},
        Case{"UnclosedQuote",
             "k,v\nbad,\"runs\nto the end",
             {{1, {"k", "v"}, ""}, {2, {"bad", "runs\nto the end"}, "a quoted field has no closing quote"}}},
        Case{"TextAfterTheClosingQuote",
             "bad,\"a\"b,c\nnext,1",
             {{1, {"bad", "a"}, "text follows the closing quote of field 2"}, {2, {"next", "1"}, ""}}},
        Case{"LoneQuote", "\"", {{1, {""}, "a quoted field has no closing quote"}}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
