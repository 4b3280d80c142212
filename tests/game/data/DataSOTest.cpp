/*
 * Pins down the DataSO record: its JSON text, its stored bytes, and reading and writing its fields
 * by name. The expected text and bytes are spelled out here instead of being taken from the code
 * under test, so a change in field order, default values or framing makes a test fail.
 */
#include "game/data/DataSO.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/NrbfString.h"

namespace {

using platform::FieldValue;
using platform::LogCapture;
using platform::LogEntry;
using platform::LogLevel;
using Bytes = std::vector<uint8_t>;

const std::string kResetJson =
    R"({"level":1,"version":0,"firstLaunchTime":0,"initialPlayTime":0,"disableAds":false,)"
    R"("disableHaptic":false,"sound":true})";

// Stream header, string record 1 with a one-byte length, the text, MessageEnd.
Bytes recordOf(const std::string& text) {
    Bytes bytes = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00,
                   0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00};
    // One length byte is enough only for texts below 128 bytes, because longer ones need a
    // multi-byte length. The 117 bytes of the reset text fit.
    bytes.push_back(static_cast<uint8_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back(0x0B);
    return bytes;
}

TEST(DataSO, FreshRecordIsAllZerosAndFalse) {
    DataSO data;
    EXPECT_EQ(data.toJson(),
              R"({"level":0,"version":0,"firstLaunchTime":0,"initialPlayTime":0,"disableAds":false,)"
              R"("disableHaptic":false,"sound":false})");
    EXPECT_EQ(data.className(), "DataSO");
}

TEST(DataSO, ResetRecordIsThe141ByteFile) {
    DataSO data;
    // Each of these fields gets a value that differs from its reset value, so a field that reset()
    // skipped would show. The flag sound needs no setting, as it starts false and reset() turns it
    // on.
    data.level = 9;
    data.version = 1234;
    data.firstLaunchTime = 1700000000;
    data.initialPlayTime = 1700000100;
    data.disableAds = true;
    data.disableHaptic = true;
    LogCapture log;
    data.reset();
    EXPECT_EQ(log.entries(), (std::vector<LogEntry>{{LogLevel::Info, "[BaseDataSO::reset]"}}));

    const std::string json = data.toJson();
    EXPECT_EQ(json, kResetJson);
    EXPECT_EQ(json.size(), 117u);
    const Bytes file = platform::NrbfString::write(json);
    // 22 bytes stand before the length, then come 1 length byte, 117 text bytes and 1 end byte:
    // 141.
    EXPECT_EQ(file.size(), 141u);
    EXPECT_EQ(file, recordOf(kResetJson));
    // Index 22 is the length byte, and 0x75 is 117.
    EXPECT_EQ(file[22], 0x75);
}

TEST(DataSO, AppliedJsonOverwritesNamedFieldsOnly) {
    DataSO data;
    data.reset();
    // The unknown member coins is ignored, and 9000000000 is beyond 32 bits, so firstLaunchTime
    // has to be read as a 64-bit value.
    data.applyJson(R"({"level":12,"disableAds":true,"coins":500,"firstLaunchTime":9000000000})");
    EXPECT_EQ(data.level, 12);
    EXPECT_TRUE(data.disableAds);
    EXPECT_EQ(data.firstLaunchTime, 9000000000);
    EXPECT_TRUE(data.sound);
    EXPECT_EQ(data.version, 0);

    // A member of the wrong type leaves every field as it was, the members before it included.
    EXPECT_THROW(data.applyJson(R"({"level":3,"version":"high"})"), std::exception);
    // level comes before the faulty version in the text, so a field-by-field write would have left
    // 3 here.
    EXPECT_EQ(data.level, 12);
    EXPECT_EQ(data.version, 0);
}

TEST(DataSO, FieldsAreReachedByName) {
    DataSO data;
    data.level = 4;
    data.firstLaunchTime = 1700000000;
    data.sound = true;
    // The integer widths are spelled out because level is held as 32 bits and firstLaunchTime as
    // 64.
    EXPECT_EQ(FieldValue(data["level"]), FieldValue(int32_t{4}));
    EXPECT_EQ(FieldValue(data["firstLaunchTime"]), FieldValue(int64_t{1700000000}));
    EXPECT_EQ(FieldValue(data["sound"]), FieldValue(true));

    data["version"] = int32_t{101000};
    data["disableHaptic"] = true;
    EXPECT_EQ(data.version, 101000);
    EXPECT_TRUE(data.disableHaptic);

    const DataSO& readOnly = data;
    EXPECT_EQ(readOnly["version"], FieldValue(int32_t{101000}));

    try {
        // Turning the subscript into a FieldValue is a read, so the error names getField; the
        // assignment further down is a write and names setField.
        FieldValue value = data["coins"];
        ADD_FAILURE() << "read an unknown field";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "[DataAsset::getField] DataSO has no field 'coins'");
    }
    try {
        data["coins"] = int32_t{1};
        ADD_FAILURE() << "wrote an unknown field";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "[DataAsset::setField] DataSO has no field 'coins'");
    }
}

}  // namespace
