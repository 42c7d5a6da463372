/*
 * Exercises the operations on the active client index: loading, sorting, saving, appending,
 * removing and looking up. Files live in a memory file system whose unreadable and failingWrites
 * sets bring on errors. Positions run from 1, slot 0 is no client, and slots past count are not in
 * use even when they hold text. The sort is measured against a plain exchange sort, so both the
 * order of names and the order among equal names are fixed.
 */
#include <gtest/gtest.h>

#include <random>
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

// The exchange sort the index order is defined by.
void BubbleSort(ClientIndex& index, const Collator& collator) {
    // Each step compares i with i + 1, so the last i is count - 1: with 5 entries the final pair
    // is 4 and 5. A count of 0 or 1 skips the loop.
    int last = index.count - 1;
    while (last > 0) {
        int swaps = 0;
        for (int i = 1; i <= last; ++i) {
            // The strict comparison leaves equal surnames where they are, which makes this sort
            // stable. With >= they would change places, and a run of equal names would keep
            // reporting swaps.
            if (collator.Compare(index.entries[i].surname, index.entries[i + 1].surname) > 0) {
                std::swap(index.entries[i], index.entries[i + 1]);
                ++swaps;
            }
        }
        // A pass without a swap means the entries are in order.
        if (swaps == 0) {
            break;
        }
        // The pass has carried the greatest remaining surname to the end, so the next one can stop
        // a slot earlier.
        --last;
    }
    index.entries[0] = ClientIndexEntry{};
}

TEST(ClientIndexOperationsTest, MissingIndexIsCreatedEmptyWithTheDialogShownEveryTime) {
    MemoryFileSystem files;
    // The missing file is reported as Missing even though it is created in the same call;
    // load.created tells how that write went.
    const ClientIndexLoad load = LoadClientIndex(files, kData);
    EXPECT_EQ(load.status, ReadStatus::Missing);
    EXPECT_TRUE(load.created.ok);
    EXPECT_EQ(load.index.formatStamp, 0);
    EXPECT_EQ(load.index.count, 0);
    EXPECT_EQ(load.index.printDialogOption, 1);
    ASSERT_TRUE(files.Exists(kIndexPath));
    EXPECT_EQ(files.Bytes(kIndexPath), EncodeClientIndex(load.index));

    // The second load finds the file just written, so the status turns to Ok and the contents must
    // match what the first load returned.
    const ClientIndexLoad again = LoadClientIndex(files, kData);
    EXPECT_EQ(again.status, ReadStatus::Ok);
    EXPECT_EQ(again.index, load.index);
}

TEST(ClientIndexOperationsTest, UnreadableIndexIsNotReplaced) {
    MemoryFileSystem files;
    ClientIndex stored = IndexOf({{"Lee", "LEEANN01"}});
    files.files[kIndexPath] = EncodeClientIndex(stored);
    // The file exists but cannot be read. Treating that like a missing file would overwrite the
    // stored clients with an empty index, hence the checks on the write count and the bytes.
    files.unreadable.insert(kIndexPath);
    const ClientIndexLoad load = LoadClientIndex(files, kData);
    EXPECT_EQ(load.status, ReadStatus::Failed);
    EXPECT_EQ(load.index.count, 0);
    EXPECT_EQ(files.writeCount, 0);
    EXPECT_EQ(files.Bytes(kIndexPath), EncodeClientIndex(stored));
}

TEST(ClientIndexOperationsTest, SortingZeroOrOneEntryOnlyEmptiesSlotZero) {
    ByteCollator collator;
    for (int count : {0, 1}) {
        ClientIndex index;
        index.entries[0] = {"Junk", "JUNK0000"};
        if (count == 1) {
            ASSERT_TRUE(AppendClientEntry(index, "Only", "ONLY0001"));
        }
        // "Aaa" would come before "Only", so a sort that ran past count would show up here as a
        // moved entry.
        index.entries[2] = {"Aaa", "BEYOND01"};  // beyond count: untouched
        const ClientIndex before = index;
        SortClientIndex(index, collator);
        ClientIndex expected = before;
        expected.entries[0] = ClientIndexEntry{};
        EXPECT_EQ(index, expected) << count;
    }
}

TEST(ClientIndexOperationsTest, EqualSurnamesKeepTheOrderTheyWereAddedIn) {
    ByteCollator collator;
    // The three Smiths carry numbered stems, so any change in their order can be seen in the
    // result.
    ClientIndex index = IndexOf({{"Smith", "SMITH001"},
                                 {"Brown", "BROWN001"},
                                 {"Smith", "SMITH002"},
                                 {"Adams", "ADAMS001"},
                                 {"Smith", "SMITH003"}});
    SortClientIndex(index, collator);
    EXPECT_EQ(Stems(index), (std::vector<std::string>{"ADAMS001", "BROWN001", "SMITH001",
                                                      "SMITH002", "SMITH003"}));
}

TEST(ClientIndexOperationsTest, SortEqualsTheExchangeSortOnRandomNames) {
    const std::unique_ptr<Collator> names = MakeNameCollator();
    ByteCollator bytes;
    // The names differ in case, punctuation, spaces and accented letters, the latter as single
    // bytes. "\xC1" stands apart from "bbot" because b is a hex digit and would be read as part of
    // the escape.
    const std::vector<std::string> pool = {"Smith",
                                           "smith",
                                           "SMITH",
                                           "Smyth",
                                           "O'Brien",
                                           "OBrien",
                                           "O Brien",
                                           "Obrien",
                                           "de la Mare",
                                           "Delamare",
                                           "M\xFCller",
                                           "Muller",
                                           "Mueller",
                                           "\xD8rsted",
                                           "Zola",
                                           "",
                                           "Abbot",
                                           "abbot",
                                           "\xC1"
                                           "bbot",
                                           "MacDonald",
                                           "McDonald",
                                           "Mc-Donald",
                                           "Lee",
                                           "Lee-Smith"};
    // The fixed seed gives the same indexes on each run, so a reported round can be repeated.
    std::mt19937 random(20240601);
    // The casts give both pointers one type, which the braced list needs.
    for (const Collator* collator :
         {static_cast<const Collator*>(names.get()), static_cast<const Collator*>(&bytes)}) {
        for (int round = 0; round < 40; ++round) {
            // Counts run from 0 to 119. With 24 names in the pool, larger rounds must repeat
            // surnames, which tests their stability as well.
            const int count = static_cast<int>(random() % 120);
            ClientIndex index;
            for (int i = 0; i < count; ++i) {
                ASSERT_TRUE(AppendClientEntry(index, pool[random() % pool.size()],
                                              "S" + std::to_string(i)));
            }
            ClientIndex expected = index;
            BubbleSort(expected, *collator);
            SortClientIndex(index, *collator);
            // Stems are numbered in the order of appending and so are unique within a round.
            // Comparing them shows differences among equal surnames that comparing surnames would
            // hide.
            EXPECT_EQ(Stems(index), Stems(expected)) << "round " << round;
        }
    }
}

TEST(ClientIndexOperationsTest, SortAndSaveWritesTheSortedIndex) {
    MemoryFileSystem files;
    ByteCollator collator;
    ClientIndex index = IndexOf({{"Zed", "ZED00001"}, {"Amy", "AMY00001"}});
    // The account number sits in the header and must come through sorting and saving unchanged.
    index.lastAccountNumber = 1004;
    ASSERT_TRUE(SortAndSaveClientIndex(files, kData, index, collator).ok);
    const ClientIndex stored = DecodeClientIndex(files.Bytes(kIndexPath));
    EXPECT_EQ(Stems(stored), (std::vector<std::string>{"AMY00001", "ZED00001"}));
    EXPECT_EQ(stored.lastAccountNumber, 1004);

    // SaveClientIndex writes without sorting.
    ASSERT_TRUE(AppendClientEntry(index, "Abe", "ABE00001"));
    ASSERT_TRUE(SaveClientIndex(files, kData, index).ok);
    EXPECT_EQ(Stems(DecodeClientIndex(files.Bytes(kIndexPath))),
              (std::vector<std::string>{"AMY00001", "ZED00001", "ABE00001"}));

    files.failingWrites.insert(kIndexPath);
    EXPECT_FALSE(SaveClientIndex(files, kData, index).ok);
}

TEST(ClientIndexOperationsTest, AppendingToAFullIndexIsRefused) {
    ClientIndex index;
    // Slot 0 is not used for clients, so the 600 slots hold 599 entries.
    for (int i = 1; i <= ClientIndex::kCapacity; ++i) {
        ASSERT_TRUE(AppendClientEntry(index, "Name", "S" + std::to_string(i)));
    }
    EXPECT_EQ(index.count, 599);
    const ClientIndex full = index;
    EXPECT_FALSE(AppendClientEntry(index, "One", "TOOMANY1"));
    // A refused append must leave the count and each slot as they were.
    EXPECT_EQ(index, full);
}

TEST(ClientIndexOperationsTest, AppendCutsTextsToTheirFields) {
    ClientIndex index;
    ASSERT_TRUE(AppendClientEntry(index, std::string(30, 'x'), "ABCDEFGHIJK"));
    EXPECT_EQ(index.entries[1].surname, std::string(24, 'x'));
    EXPECT_EQ(index.entries[1].stem, "ABCDEFGH");
}

TEST(ClientIndexOperationsTest, RemoveMovesLaterSlotsDown) {
    ClientIndex index = IndexOf({{"A", "A1"}, {"B", "B1"}, {"C", "C1"}, {"D", "D1"}});
    EXPECT_TRUE(RemoveClientEntry(index, 2));
    EXPECT_EQ(Stems(index), (std::vector<std::string>{"A1", "C1", "D1"}));
    // After the first removal D1 has moved from position 4 to 3, so this takes the last entry,
    // with nothing behind it to move.
    EXPECT_TRUE(RemoveClientEntry(index, 3));
    EXPECT_EQ(Stems(index), (std::vector<std::string>{"A1", "C1"}));
    // 3 was valid a moment ago but now lies just past the count of 2.
    for (int bad : {0, -1, 3, 600}) {
        EXPECT_FALSE(RemoveClientEntry(index, bad)) << bad;
    }
    EXPECT_EQ(Stems(index), (std::vector<std::string>{"A1", "C1"}));
}

TEST(ClientIndexOperationsTest, EntriesAndStemsAreLookedUpOnlyInTheSlotsInUse) {
    ClientIndex index = IndexOf({{"Lee", "LEEANN01"}, {"Kay", "KAYBOB01"}});
    // Written straight into the slot without raising count, so it stands for text left behind in
    // an unused slot.
    index.entries[3] = {"Old", "OLDSTEM1"};  // beyond count
    EXPECT_TRUE(StemInUse(index, "KAYBOB01"));
    EXPECT_FALSE(StemInUse(index, "kaybob01")) << "the comparison is case-sensitive";
    EXPECT_FALSE(StemInUse(index, "OLDSTEM1"));
    EXPECT_EQ(ClientEntry(index, 1), (ClientIndexEntry{"Lee", "LEEANN01"}));
    EXPECT_EQ(ClientEntry(index, 0), ClientIndexEntry{});
    EXPECT_EQ(ClientEntry(index, 3), ClientIndexEntry{});
}

TEST(ClientIndexOperationsTest, CountOutOfRangeInMemoryNeverReachesPastTheSlots) {
    ByteCollator collator;
    // Decoding limits the count, but these values are set in memory afterwards, so each operation
    // has to apply the limit itself: -5 counts as 0, while 600 and 1 << 30 count as 599.
    for (std::int32_t count : {-5, 600, 1 << 30}) {
        ClientIndex index;
        index.entries[599] = {"Top", "TOPSTEM1"};
        index.count = count;
        const int used = UsedEntryCount(index);
        EXPECT_EQ(used, count < 0 ? 0 : 599);
        // For the large counts the other surnames are empty and sort before "Top", which therefore
        // stays in slot 599. For -5 nothing is in use and the slot is left alone.
        SortClientIndex(index, collator);
        EXPECT_EQ(StemInUse(index, "TOPSTEM1"), count > 0);
        EXPECT_EQ(ClientEntry(index, 599).stem, count > 0 ? "TOPSTEM1" : "");
        // This call changes the index, and the checks below rely on it. The count is brought down
        // to 599 before the removal, giving 598, which leaves room for one append.
        EXPECT_EQ(RemoveClientEntry(index, 599), count > 0);
        if (count > 0) {
            EXPECT_EQ(index.count, 598);
            EXPECT_TRUE(AppendClientEntry(index, "New", "NEWSTEM1"));
        } else {
            // The negative count is taken as 0, so the new entry goes to position 1.
            EXPECT_TRUE(AppendClientEntry(index, "New", "NEWSTEM1"));
            EXPECT_EQ(index.count, 1);
        }
    }
}

}  // namespace
}  // namespace pawlodge
