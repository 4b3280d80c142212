/*
 * Pins how version numbers are derived from plain integers and from step class names. An integer
 * is brought to three digits, while names go through two separate conversions: selection drops the
 * letter V in either case, and ordering drops only the capital one. Both must leave a decimal
 * integer or they throw. The functions are static and are called without any setup.
 */
#include "framework/data/MigrationVersion.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>

namespace {

using Morv::MigrationVersion;

TEST(MigrationVersion, ThreeDigitFormPadsShortVersionsAndKeepsTheFirstThreeDigits) {
    struct Case {
        int version;
        int threeDigit;
    };
    // Short numbers are filled with zeros on the right, long ones cut after the third digit: 12
    // gives 120 and 99999 gives 999. Zero stays 0.
    const Case cases[] = {
        {1, 100},      {12, 120},      {101, 101},     {1010, 101},  {10100, 101},
        {101000, 101}, {1010000, 101}, {123456, 123},  {99999, 999}, {100000, 100},
        {0, 0},        {INT_MAX, 214}, {1234567, 123}, {5, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version));
        EXPECT_EQ(MigrationVersion::threeDigit(c.version), c.threeDigit);
    }
}

TEST(MigrationVersion, SelectionIgnoresCaseAndEveryV) {
    EXPECT_EQ(MigrationVersion::selectionNumber("V101"), 101);
    EXPECT_EQ(MigrationVersion::selectionNumber("v102"), 102);
    // Each V goes, not just the leading one: "V1V0V3" leaves "103".
    EXPECT_EQ(MigrationVersion::selectionNumber("V1V0V3"), 103);
    EXPECT_EQ(MigrationVersion::selectionNumber("V007"), 7);
}

TEST(MigrationVersion, OrderingRemovesOnlyCapitalV) {
    EXPECT_EQ(MigrationVersion::orderNumber("V101"), 101);
    EXPECT_THROW(MigrationVersion::orderNumber("v101"), std::invalid_argument);
    EXPECT_EQ(MigrationVersion::compare("V102", "V101"), 1);
    EXPECT_EQ(MigrationVersion::compare("V101", "V103"), -1);
    // The comparison is numeric, so a leading zero makes no difference.
    EXPECT_EQ(MigrationVersion::compare("V101", "V0101"), 0);
}

TEST(MigrationVersion, NamesWithoutADecimalNumberAreRejectedWithTheName) {
    // Signs, inner spaces and trailing letters are refused, and so is 99999999999, which exceeds
    // an int.
    const char* names[] = {"V", "VNext", "V10a", "V-5", "V+5", "V 101", "V99999999999", ""};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        try {
            MigrationVersion::selectionNumber(name);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("'" + std::string(name) + "'"), std::string::npos)
                << e.what();
        }
    }
    try {
        MigrationVersion::selectionNumber("VNext");
    } catch (const std::invalid_argument& e) {
        // The message quotes the name as given, then the remainder after upper-casing and removal
        // of V, hence NEXT.
        EXPECT_STREQ(
            e.what(),
            "[MigrationVersion::selectionNumber] Step name 'VNext' does not give a version number: 'NEXT' is "
            "not a decimal integer");
    }
}

}  // namespace
