/*
 * Pins down the memo's byte image through encode and decode, then its life as a file through save,
 * load and delete on an in-memory file system. The image is 1001 bytes even for an empty text, so
 * the text ends at its first zero byte if there is one. The file test depends on its order, since
 * each result rests on whether the file exists by then.
 */
#include <gtest/gtest.h>

#include "memory_file_system.h"
#include "store/auto_memo.h"

namespace pawlodge {
namespace {

using testing::MemoryFileSystem;

constexpr std::string_view kData = "/cats/";

TEST(RecordsAutoMemoTest, TextIsFollowedByZeroBytes) {
    const std::string bytes = EncodeAutoMemo(AutoMemo{"Give pills\r\nat noon"});
    ASSERT_EQ(bytes.size(), 1001u);
    EXPECT_EQ(bytes.substr(0, 19), "Give pills\r\nat noon");
    EXPECT_EQ(bytes.substr(19), std::string(1001 - 19, '\0'));
    EXPECT_EQ(DecodeAutoMemo(bytes).text, "Give pills\r\nat noon");
}

TEST(RecordsAutoMemoTest, AtMost999CharactersAreKept) {
    const std::string longText(1200, 'm');
    const std::string bytes = EncodeAutoMemo(AutoMemo{longText});
    // Of 1200 characters the first 999 stay, at indexes 0 to 998, so the first zero byte is at
    // index 999.
    EXPECT_EQ(bytes.find('\0'), 999u);
    EXPECT_EQ(DecodeAutoMemo(bytes).text, std::string(999, 'm'));
    EXPECT_EQ(DecodeAutoMemo(std::string(1001, 'x')).text.size(), 1001u)
        << "a file without a terminator is read to the end of the field";
}

TEST(RecordsAutoMemoTest, EmptyMemoStillExistsUntilDeleted) {
    MemoryFileSystem files;
    EXPECT_FALSE(LoadAutoMemo(files, kData, "SMITHJOA").ok());
    ASSERT_TRUE(SaveAutoMemo(files, kData, "SMITHJOA", AutoMemo{}).ok);
    // A blank memo still writes the full image, so the status of a load, not the text, tells a
    // blank memo from no memo.
    EXPECT_EQ(files.Bytes("/cats/SMITHJOA.ANT"), std::string(1001, '\0'));
    const Loaded<AutoMemo> memo = LoadAutoMemo(files, kData, "SMITHJOA");
    EXPECT_TRUE(memo.ok());
    EXPECT_EQ(memo.record.text, "");

    EXPECT_TRUE(DeleteAutoMemo(files, kData, "SMITHJOA"));
    EXPECT_FALSE(LoadAutoMemo(files, kData, "SMITHJOA").ok());
    EXPECT_FALSE(DeleteAutoMemo(files, kData, "SMITHJOA"));
}

}  // namespace
}  // namespace pawlodge
