// The table reader: rows split at line feeds, each at its first comma, with no quoting, no trimming, the
// carriage returns of CR LF line ends gone and a byte-order mark skipped; rows that cannot be used come
// back too, with the lines they are on.

#include "framework/localization/CsvReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Morv::CsvReader;
using Morv::CsvRow;

// One row as a test writes it down: its line, identifier and text, and whether it has a comma.
struct Expected {
    int line;
    std::string identifier;
    std::string text;
    bool hasComma;
};

struct Case {
    const char* name;
    std::string table;
    std::vector<Expected> rows;
};

std::string describe(const std::vector<CsvRow>& rows) {
    std::string out;
    for (const CsvRow& r : rows)
        out += "line " + std::to_string(r.line) + ": [" + r.identifier + "]" + (r.hasComma ? "," : " ") + "[" +
               r.text + "]\n";
    return out;
}

class CsvReaderCases : public testing::TestWithParam<Case> {};

TEST_P(CsvReaderCases, SplitsEachRowAtItsFirstComma) {
    const Case& c = GetParam();
    const std::vector<CsvRow> rows = CsvReader::read(c.table);
    ASSERT_EQ(rows.size(), c.rows.size()) << describe(rows);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].line, c.rows[i].line) << "row " << i << "\n" << describe(rows);
        EXPECT_EQ(rows[i].identifier, c.rows[i].identifier) << "row " << i << "\n" << describe(rows);
        EXPECT_EQ(rows[i].text, c.rows[i].text) << "row " << i << "\n" << describe(rows);
        EXPECT_EQ(rows[i].hasComma, c.rows[i].hasComma) << "row " << i << "\n" << describe(rows);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, CsvReaderCases,
    testing::Values(
        Case{"Plain", "a,b\nc,d", {{1, "a", "b", true}, {2, "c", "d", true}}},
        Case{"FurtherCommasBelongToTheText", "hello,Hallo, Welt\n", {{1, "hello", "Hallo, Welt", true}, {2, "", "", false}}},
        Case{"QuotesAreText",
             "b,\"quoted\"\nc,\"Hallo, Welt\"\nd,say \"\"hi\"\"\n\"e\",x",
             {{1, "b", "\"quoted\"", true},
              {2, "c", "\"Hallo, Welt\"", true},
              {3, "d", "say \"\"hi\"\"", true},
              {4, "\"e\"", "x", true}}},
        Case{"NothingIsTrimmed", " a , b \n\tc,\td\t", {{1, " a ", " b ", true}, {2, "\tc", "\td\t", true}}},
        Case{"AnEmptyText", "k,\nl,,", {{1, "k", "", true}, {2, "l", ",", true}}},
        Case{"ARowWithoutACommaOrWithAnEmptyIdentifier",
             "no comma\n,no identifier\nk,v",
             {{1, "no comma", "", false}, {2, "", "no identifier", true}, {3, "k", "v", true}}},
        Case{"TheFinalLineFeedEndsWithAnEmptyRow", "a,b\n", {{1, "a", "b", true}, {2, "", "", false}}},
        Case{"EmptyLinesAreRowsAndCount",
             "a,b\n\n\r\nc,d",
             {{1, "a", "b", true}, {2, "", "", false}, {3, "", "", false}, {4, "c", "d", true}}},
        Case{"CarriageReturnLineEnds",
             "a,b\r\nc,d\r\n",
             {{1, "a", "b", true}, {2, "c", "d", true}, {3, "", "", false}}},
        Case{"EveryCarriageReturnOfTheTextGoes", "a,one\rtwo\r\r", {{1, "a", "onetwo", true}}},
        Case{"ByteOrderMark",
             "\xEF\xBB\xBFk,v\r\nl,w\r\n",
             {{1, "k", "v", true}, {2, "l", "w", true}, {3, "", "", false}}},
        Case{"AByteOrderMarkLaterIsText", "k,v\n\xEF\xBB\xBFl,w", {{1, "k", "v", true}, {2, "\xEF\xBB\xBFl", "w", true}}},
        Case{"Empty", "", {{1, "", "", false}}},
        Case{"OnlyAByteOrderMark", "\xEF\xBB\xBF", {{1, "", "", false}}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
