/*
 * Checks how save texts are named, stored and read back, and what the errors say when that fails.
 * Each test opens its own DataDirectory, which redirects the persistent data path, so the paths
 * from SaveFile land in a temporary folder. Files are then examined from both sides: through
 * SaveFile and as raw bytes through the directory. The savedata folder does not exist at first, so
 * a test that expects a write to succeed creates it beforehand.
 */
#include "framework/data/SaveFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/storage/NrbfString.h"
#include "tests/framework/data/DataDirectory.h"

namespace {

using data_test::DataDirectory;
using Morv::SaveFile;

// Gives the expected file content by way of the platform's own string writer.
std::string streamOf(std::string_view text) {
    const auto bytes = platform::NrbfString::write(text);
    return std::string(bytes.begin(), bytes.end());
}

TEST(SaveFile, NamesFilesByClassAndIndexBelowSavedata) {
    DataDirectory dir;
    EXPECT_EQ(SaveFile::folder(), dir.path() + "/savedata/");
    EXPECT_EQ(SaveFile::path("DataSO", 0), dir.path() + "/savedata/DataSO_0.sdata");
    EXPECT_EQ(SaveFile::path("Morv.Settings", 12), dir.path() + "/savedata/Morv.Settings_12.sdata");
}

TEST(SaveFile, WritesTheStringRecordAndReadsItBack) {
    DataDirectory dir;
    // writeText does not create the folder; FailedWritesNameTheFile shows it refusing without one.
    std::filesystem::create_directories(SaveFile::folder());
    ASSERT_TRUE(SaveFile::writeText(SaveFile::path("GameStateSO", 1), "{}"));
    EXPECT_EQ(dir.bytes("GameStateSO_1.sdata"), streamOf("{}"));
    // 17 bytes of stream header, then 1 for the record type, 4 for the object id, 1 for the
    // length, 2 for the text and 1 for the end record make 26.
    EXPECT_EQ(dir.bytes("GameStateSO_1.sdata").size(), 26u);
    EXPECT_EQ(SaveFile::readText(SaveFile::path("GameStateSO", 1)).value, "{}");
    // Nothing else, such as a temporary file, stays behind in the folder.
    EXPECT_EQ(dir.files(), std::vector<std::string>{"GameStateSO_1.sdata"});
}

TEST(SaveFile, ReadErrorsNameTheFile) {
    DataDirectory dir;
    const std::string missing = SaveFile::path("DataSO", 3);
    const std::string empty = dir.put("DataSO_0.sdata", "");
    // 40 bytes are more than the 17 of the header, so this file passes the length check and fails
    // on the header's content instead: the root id that follows the first byte is 0.
    const std::string zeros = dir.put("DataSO_1.sdata", std::string(40, '\0'));
    struct Case {
        std::string path;
        std::string message;
    };
    const Case cases[] = {
        {missing, "Cannot open '" + missing + "': No such file or directory"},
        {empty, "Cannot decode '" + empty +
                    "': [NrbfString::read] Truncated stream: the stream header at offset 0 runs past the end "
                    "(17 needed, 0 left)"},
        {zeros,
         "Cannot decode '" + zeros + "': [NrbfString::read] Bad header: RootId at offset 1 is 0, expected 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const platform::FileResult<std::string> read = SaveFile::readText(c.path);
        EXPECT_FALSE(read) << "read succeeded";
        EXPECT_EQ(read.error, c.message);
    }
}

TEST(SaveFile, FailedWritesNameTheFile) {
    DataDirectory dir;
    // No savedata folder yet, and a folder standing where a file should go: both refuse the write.
    const std::string noFolder = SaveFile::path("DataSO", 0);
    // Makes sure that the first path fails for want of its folder.
    EXPECT_FALSE(std::filesystem::exists(SaveFile::folder()));
    std::filesystem::create_directories(dir.path() + "/other/DataSO_0.sdata/inside");
    const std::string overFolder = dir.path() + "/other/DataSO_0.sdata";
    for (const std::string& path : {noFolder, overFolder}) {
        SCOPED_TRACE(path);
        const platform::FileResult<> written = SaveFile::writeText(path, "{}");
        EXPECT_FALSE(written) << "write succeeded";
        // Looks for the opening quote and the path alone, so the wording around them is free to
        // differ.
        EXPECT_NE(written.error.find("'" + path), std::string::npos) << written.error;
    }
    // The refused write must leave the folder and its content in place.
    EXPECT_TRUE(std::filesystem::is_directory(overFolder + "/inside"));
}

}  // namespace
