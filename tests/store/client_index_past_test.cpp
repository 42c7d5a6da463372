/*
 * Covers the traffic between the active index and the index of past clients, which share one
 * format but live in two files. Moving a client takes it out of the active index in memory and
 * adds it to the stored past index; restoring goes the other way, and both results are sorted and
 * saved. The remaining tests check that a bad position, a full target or a failed write leaves the
 * client where it was. Each test gets its own empty memory file system from the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_index_fixture.h"
#include "memory_file_system.h"
#include "store/client_index.h"
#include "ui/collator.h"

namespace pawlodge {
namespace {

using testing::ByteCollator;
using testing::IndexOf;
using testing::MemoryFileSystem;
using testing::Stems;

constexpr std::string_view kData = "/cats/";
constexpr const char* kIndexPath = "/cats/FIDEX.CTL";
constexpr const char* kPastPath = "/cats/OFIDEX.CTL";

class ClientIndexPastTest : public ::testing::Test {
  protected:
    // Decodes the stored bytes, so it shows what reached the file, apart from any index the test
    // holds in memory.
    std::vector<std::string> StoredStems(const char* path) const {
        return Stems(DecodeClientIndex(files.Bytes(path)));
    }

    MemoryFileSystem files;
    ByteCollator collator;
};

TEST_F(ClientIndexPastTest, MissingPastIndexIsCreatedAsAnEmptyFile) {
    const PastClientIndex past = LoadPastClientIndex(files, kData);
    EXPECT_EQ(past, PastClientIndex{});
    ASSERT_TRUE(files.Exists(kPastPath));
    // The new file has no bytes at all, unlike a newly created active index, which is written as a
    // full image. Reading it again must therefore accept zero bytes as an index without entries.
    EXPECT_EQ(files.Bytes(kPastPath), "");
    EXPECT_EQ(LoadPastClientIndex(files, kData), PastClientIndex{}) << "an empty file is empty";
}

TEST_F(ClientIndexPastTest, UnreadablePastIndexIsNotReplaced) {
    files.files[kPastPath] = "something";
    files.unreadable.insert(kPastPath);
    EXPECT_EQ(LoadPastClientIndex(files, kData).count, 0);
    EXPECT_EQ(files.Bytes(kPastPath), "something");
}

TEST_F(ClientIndexPastTest, CountOfMinusOneReadsAsEmpty) {
    PastClientIndex stored = IndexOf({{"Gone", "GONE0001"}});
    // The entry stays in slot 1; it is the stored count of -1 that makes it unused.
    stored.count = -1;
    files.files[kPastPath] = EncodeClientIndex(stored);
    EXPECT_EQ(LoadPastClientIndex(files, kData).count, 0);
}

TEST_F(ClientIndexPastTest, FindByStemIgnoresLetterCase) {
    const PastClientIndex past = IndexOf({{"Ash", "ASHTOM01"}, {"Bay", "BayJoe01"}});
    // The result is a position counted from 1, and -1 means no match. The whole stem must match:
    // "ASHTOM0" does not find "ASHTOM01".
    EXPECT_EQ(FindPastEntryByStem(past, "bayjoe01"), 2);
    EXPECT_EQ(FindPastEntryByStem(past, "ASHTOM01"), 1);
    EXPECT_EQ(FindPastEntryByStem(past, "ASHTOM0"), -1);
    EXPECT_EQ(FindPastEntryByStem(PastClientIndex{}, ""), -1);
}

TEST_F(ClientIndexPastTest, MovedClientLeavesTheActiveWalkAndJoinsThePastInOrder) {
    files.files["/cats/BAYJOE01.DAT"] = "record";
    // Stored out of order on purpose: the expected ABE, BAYJOE, ZOLA shows that the whole past
    // index is sorted, not just the new entry put in place.
    files.files[kPastPath] =
        EncodeClientIndex(IndexOf({{"Zola", "ZOLA0001"}, {"Abe", "ABE00001"}}));
    ClientIndex index = IndexOf({{"Ash", "ASHTOM01"}, {"Bay", "BAYJOE01"}, {"Cox", "COXSUE01"}});
    index.lastAccountNumber = 1010;

    const IndexChange change = MoveClientToPast(files, kData, index, 2, collator);
    ASSERT_TRUE(change.ok());
    EXPECT_EQ(Stems(index), (std::vector<std::string>{"ASHTOM01", "COXSUE01"}));
    // The index in memory and its file must agree after the move, or the next load would bring the
    // client back.
    EXPECT_EQ(StoredStems(kIndexPath), Stems(index));
    EXPECT_EQ(DecodeClientIndex(files.Bytes(kIndexPath)).lastAccountNumber, 1010);
    EXPECT_EQ(StoredStems(kPastPath),
              (std::vector<std::string>{"ABE00001", "BAYJOE01", "ZOLA0001"}));
    EXPECT_TRUE(files.Exists("/cats/BAYJOE01.DAT")) << "the client's files stay";
}

TEST_F(ClientIndexPastTest, RestoredClientReturnsToTheActiveIndex) {
    files.files[kPastPath] =
        EncodeClientIndex(IndexOf({{"Abe", "ABE00001"}, {"Zola", "ZOLA0001"}}));
    ClientIndex index = IndexOf({{"Cox", "COXSUE01"}});

    // Position 2 refers to the past index, where it is Zola, and not to the active index passed
    // in, which has one entry.
    const IndexChange change = RestorePastClient(files, kData, index, 2, collator);
    ASSERT_TRUE(change.ok());
    EXPECT_EQ(Stems(index), (std::vector<std::string>{"COXSUE01", "ZOLA0001"}));
    EXPECT_EQ(StoredStems(kIndexPath), Stems(index));
    EXPECT_EQ(StoredStems(kPastPath), (std::vector<std::string>{"ABE00001"}));
}

TEST_F(ClientIndexPastTest, RemovedPastEntryIsGoneForGood) {
    files.files[kPastPath] =
        EncodeClientIndex(IndexOf({{"Abe", "ABE00001"}, {"Bo", "BO000001"}, {"Cy", "CY000001"}}));
    ASSERT_TRUE(RemovePastEntry(files, kData, 2, collator).ok());
    EXPECT_EQ(StoredStems(kPastPath), (std::vector<std::string>{"ABE00001", "CY000001"}));
    // Two entries remain after the removal, so position 3 no longer exists.
    EXPECT_EQ(RemovePastEntry(files, kData, 3, collator).status, IndexChangeStatus::NoSuchEntry);
}

TEST_F(ClientIndexPastTest, PositionsOutsideTheIndexChangeNothing) {
    ClientIndex index = IndexOf({{"Ash", "ASHTOM01"}});
    const ClientIndex before = index;
    EXPECT_EQ(MoveClientToPast(files, kData, index, 2, collator).status,
              IndexChangeStatus::NoSuchEntry);
    // No past index is stored here, so even position 1 is out of range.
    EXPECT_EQ(RestorePastClient(files, kData, index, 1, collator).status,
              IndexChangeStatus::NoSuchEntry);
    EXPECT_EQ(index, before);
    // The active index is not written when there is nothing to change.
    EXPECT_FALSE(files.Exists(kIndexPath));
}

TEST_F(ClientIndexPastTest, FullReceivingIndexRefusesTheMove) {
    PastClientIndex fullPast;
    ClientIndex fullActive;
    for (int i = 1; i <= ClientIndex::kCapacity; ++i) {
        // Both indexes are filled to capacity, one to refuse a move and the other to refuse a
        // restore.
        ASSERT_TRUE(AppendClientEntry(fullPast, "P", "P" + std::to_string(i)));
        ASSERT_TRUE(AppendClientEntry(fullActive, "A", "A" + std::to_string(i)));
    }
    files.files[kPastPath] = EncodeClientIndex(fullPast);

    ClientIndex index = IndexOf({{"Ash", "ASHTOM01"}});
    EXPECT_EQ(MoveClientToPast(files, kData, index, 1, collator).status,
              IndexChangeStatus::TargetFull);
    EXPECT_EQ(Stems(index), (std::vector<std::string>{"ASHTOM01"}));

    // The restore must find the lack of room before it changes either index, so both are compared
    // whole.
    const ClientIndex before = fullActive;
    EXPECT_EQ(RestorePastClient(files, kData, fullActive, 1, collator).status,
              IndexChangeStatus::TargetFull);
    EXPECT_EQ(fullActive, before);
    EXPECT_EQ(files.Bytes(kPastPath), EncodeClientIndex(fullPast));
}

TEST_F(ClientIndexPastTest, FailedPastWriteKeepsTheClientActive) {
    ClientIndex index = IndexOf({{"Ash", "ASHTOM01"}, {"Bay", "BAYJOE01"}});
    files.failingWrites.insert(kPastPath);
    const IndexChange change = MoveClientToPast(files, kData, index, 1, collator);
    EXPECT_EQ(change.status, IndexChangeStatus::WriteFailed);
    // The result names the file whose write failed, so a caller can tell which of the two it was.
    EXPECT_EQ(change.write.path, kPastPath);
    EXPECT_EQ(Stems(index), (std::vector<std::string>{"ASHTOM01", "BAYJOE01"}));
    // The active index has not been written when the past write fails. Were it saved without the
    // client first, the client would be listed in neither file.
    EXPECT_FALSE(files.Exists(kIndexPath));
}

TEST_F(ClientIndexPastTest, FailedActiveWriteOnRestoreLeavesBothIndexesAsTheyWere) {
    const std::string pastBytes = EncodeClientIndex(IndexOf({{"Abe", "ABE00001"}}));
    files.files[kPastPath] = pastBytes;
    files.failingWrites.insert(kIndexPath);
    ClientIndex index = IndexOf({{"Cox", "COXSUE01"}});
    const ClientIndex before = index;

    const IndexChange change = RestorePastClient(files, kData, index, 1, collator);
    EXPECT_EQ(change.status, IndexChangeStatus::WriteFailed);
    EXPECT_EQ(index, before);
    // The same rule in the other direction: the past file must still list the client if the active
    // index could not be saved.
    EXPECT_EQ(files.Bytes(kPastPath), pastBytes);
}

}  // namespace
}  // namespace pawlodge
