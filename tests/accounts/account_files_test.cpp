// A client's account file: storing, substituting, the similar-account check,
// deleting and the shutdown order, in memory and through the program's files.
#include <gtest/gtest.h>

#include <vector>

#include "accounts/account_files.h"
#include "tests/accounts/program_fixture.h"

namespace pawlodge {
namespace {

using testing::TestProgram;

// The default dates make a one-week stay; tests pass others only where the dates matter. savedAt
// stays at its default, which lets the storing tests see it being set.
AccountRecord Account(std::int32_t number, std::string arrival = "01/03/05",
                      std::string departure = "08/03/05") {
    AccountRecord a;
    a.accountNumber = number;
    a.arrivalDate = std::move(arrival);
    a.departureDate = std::move(departure);
    return a;
}

// Lists the numbers from slot 0 to slot 9, with 0 for an empty slot, so one comparison checks both
// order and position.
std::vector<std::int32_t> Numbers(const AccountFile& file) {
    std::vector<std::int32_t> numbers;
    for (const AccountRecord& slot : file.slots) {
        numbers.push_back(slot.accountNumber);
    }
    return numbers;
}

// Slot 0 holds 1001, the oldest, and slot 9 holds 1010, the newest. With no slot free, the next
// new account must push one out.
AccountFile FullFile() {
    AccountFile file;
    for (int i = 0; i < AccountFile::kSlots; ++i) {
        file.slots[i] = Account(1001 + i);
    }
    return file;
}

using Slots = std::vector<std::int32_t>;

TEST(AccountFileSlots, NewAccountsGoToSlotNineAndPushTheOthersDown) {
    AccountFile file;
    // The last argument false stores a new account: the slots move down by one and the content of
    // slot 0 is lost.
    PutAccount(file, Account(1001), false);
    EXPECT_EQ(Numbers(file), (Slots{0, 0, 0, 0, 0, 0, 0, 0, 0, 1001}));
    // Ten more accounts make eleven for ten slots.
    for (int n = 1002; n <= 1011; ++n) {
        PutAccount(file, Account(n), false);
    }
    // The eleventh account has pushed out the first.
    EXPECT_EQ(Numbers(file), (Slots{1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011}));
}

TEST(AccountFileSlots, SubstitutionOverwritesSlotNineOnly) {
    AccountFile file = FullFile();
    // The number 1010 is the one already in slot 9, so the list of numbers must not change and
    // only the new arrival date shows that the slot was replaced.
    PutAccount(file, Account(1010, "02/03/05"), true);
    EXPECT_EQ(Numbers(file), Numbers(FullFile()));
    EXPECT_EQ(file.slots[9].arrivalDate, "02/03/05");
    // An unchanged neighbour shows that nothing was shifted.
    EXPECT_EQ(file.slots[8], FullFile().slots[8]);
}

TEST(AccountFileSlots, DeletingMovesTheOlderSlotsUp) {
    AccountFile file = FullFile();
    // Removing slot 9 moves slots 0..8 up to 1..9 and clears slot 0. The newest remaining account
    // is then back in slot 9, where substitution expects it.
    ASSERT_TRUE(RemoveAccount(file, 1010));
    EXPECT_EQ(Numbers(file), (Slots{0, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009}));
    EXPECT_EQ(file.slots[0], AccountRecord{});

    file = FullFile();
    // 1005 sits in slot 4: slots 0..3 move up to fill it, and the newer accounts in 5..9 stay
    // where they are.
    ASSERT_TRUE(RemoveAccount(file, 1005));
    EXPECT_EQ(Numbers(file), (Slots{0, 1001, 1002, 1003, 1004, 1006, 1007, 1008, 1009, 1010}));

    file = FullFile();
    // With the oldest account removed there is nothing below to move, so slot 0 is just cleared.
    ASSERT_TRUE(RemoveAccount(file, 1001));
    EXPECT_EQ(Numbers(file), (Slots{0, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010}));
}

TEST(AccountFileSlots, DeletingANumberTheFileLacksLosesNothing) {
    AccountFile file = FullFile();
    EXPECT_FALSE(RemoveAccount(file, 2000));
    // 0 is the number an empty slot carries; this file has no empty slot, so it must not be found
    // either.
    EXPECT_FALSE(RemoveAccount(file, 0));
    EXPECT_EQ(file, FullFile());
}

TEST(AccountFileSlots, SortingPutsEmptySlotsFirstAndKeepsEqualNumbersInOrder) {
    AccountFile file;
    file.slots[7] = Account(1005);
    file.slots[8] = Account(1003);
    file.slots[9] = Account(1004);
    // The result tells whether the order changed. A second sort of the same file gives false,
    // which lets a caller leave a file in order unwritten.
    EXPECT_TRUE(SortAccountsByNumber(file));
    EXPECT_EQ(Numbers(file), (Slots{0, 0, 0, 0, 0, 0, 0, 1003, 1004, 1005}));
    EXPECT_FALSE(SortAccountsByNumber(file));

    // Two accounts share the number 1200, told apart by the text in their arrival dates. The one
    // from the lower slot must stay first.
    AccountFile twins;
    twins.slots[2] = Account(1200, "first");
    twins.slots[5] = Account(1100);
    twins.slots[9] = Account(1200, "second");
    SortAccountsByNumber(twins);
    EXPECT_EQ(Numbers(twins), (Slots{0, 0, 0, 0, 0, 0, 0, 1100, 1200, 1200}));
    EXPECT_EQ(twins.slots[8].arrivalDate, "first");
    EXPECT_EQ(twins.slots[9].arrivalDate, "second");

    AccountFile reversed;
    for (int i = 0; i < AccountFile::kSlots; ++i) {
        // Slot 0 gets 2000 and slot 9 gets 1991, the exact reverse of the wanted order, so each
        // record has to move.
        reversed.slots[i] = Account(2000 - i);
    }
    SortAccountsByNumber(reversed);
    EXPECT_EQ(Numbers(reversed),
              (Slots{1991, 1992, 1993, 1994, 1995, 1996, 1997, 1998, 1999, 2000}));
}

struct SimilarCase {
    const char* arrival;
    const char* departure;
    bool similar;
};

// The rows lie on both sides of the limit. From 28/02/05 to the stored arrival is 4 days, so that
// row is similar only when the departures are near: 17/03 is 3 days from 20/03, while 16/03 is 4.
TEST(AccountFileSlots, VerySimilarWhenArrivalsOrDeparturesAreWithinThreeDays) {
    // Stored: 04/03/05 to 20/03/05.
    const SimilarCase cases[] = {
        {"01/03/05", "10/03/05", true},   // arrivals 3 days apart
        {"05/03/05", "10/03/05", true},   // 1 day
        {"08/03/05", "01/04/05", false},  // 4 days
        {"28/02/05", "17/03/05", true},   // departures 3 days apart
        {"28/02/05", "16/03/05", false},  // both 4 days or more
        {"04/03/06", "20/03/06", false},  // a year later
        {"02/03/05", "19/03/05", true},
    };
    AccountFile file;
    // Only one slot is filled, so searching the file must give the same answer as comparing with
    // that slot directly.
    file.slots[9] = Account(1001, "04/03/05", "20/03/05");
    for (const SimilarCase& c : cases) {
        const AccountRecord working = Account(1002, c.arrival, c.departure);
        EXPECT_EQ(IsVerySimilar(working, file.slots[9]), c.similar)
            << c.arrival << " " << c.departure;
        EXPECT_EQ(FindSimilarAccount(file, working) != nullptr, c.similar);
    }
    AccountFile empty;
    empty.slots[9].arrivalDate = "04/03/05";  // no account number: an empty slot
    // The arrival dates are equal here, so only the missing number keeps the slot from matching.
    EXPECT_EQ(FindSimilarAccount(empty, Account(1002, "04/03/05")), nullptr);
}

TEST(ReceiptCounter, ProposesTheNextNumberAndAdvances) {
    ClientIndex index;
    index.lastAccountNumber = 999;
    // Proposing only reads the counter: it gives 999 + 1 and the stored number changes when
    // AdvanceReceiptCounter is called.
    EXPECT_EQ(ProposedAccountNumber(index), 1000);
    AdvanceReceiptCounter(index);
    EXPECT_EQ(index.lastAccountNumber, 1000);
}

// --- through the program's files ---

class AccountFiles : public ::testing::Test {
  protected:
    // Declared first because p refers into it and acr is built from it; members are initialised in
    // declaration order.
    TestProgram t;
    Program& p = t.program;
    std::string acr = t.Path("SMIT0001.ACR");

    // Decodes the bytes on the test disk, not the copy in p.accountFile, so the checks see what
    // was really written.
    AccountFile Stored() const { return DecodeAccountFile(t.files.Bytes(acr)); }
};

TEST_F(AccountFiles, FirstAccountCreatesTheFileWithTheSavingTime) {
    p.currentStem = "SMIT0001";
    p.account = Account(1000);
    // The stem and the account come from the program's state, which must be set before the call. A
    // missing file is taken as an empty one and created.
    ASSERT_TRUE(StoreAccount(p, false));
    ASSERT_TRUE(t.files.Exists(acr));
    EXPECT_EQ(t.files.Bytes(acr).size(), AccountFile::kSize);
    const AccountFile file = Stored();
    EXPECT_EQ(Numbers(file), (Slots{0, 0, 0, 0, 0, 0, 0, 0, 0, 1000}));
    EXPECT_EQ(file.slots[9].savedAt, testing::kNow);
    // The working account gets the saving time as well, and the file held in memory must equal the
    // one on disk.
    EXPECT_EQ(p.account.savedAt, testing::kNow);
    EXPECT_EQ(p.accountFile, file);
}

TEST_F(AccountFiles, StoringReadsTheFileAfreshAndSubstitutes) {
    AccountFile onDisk = FullFile();
    // The header word and the nine other accounts exist only on disk. Had the blank file in memory
    // been used, 77 and those accounts would be lost.
    onDisk.headerWord = 77;
    t.files.files[acr] = EncodeAccountFile(onDisk);
    p.accountFile = AccountFile{};  // what memory held is not what is stored
    p.currentStem = "SMIT0001";
    p.account = Account(1010, "03/03/05");
    ASSERT_TRUE(StoreAccount(p, true));
    const AccountFile file = Stored();
    EXPECT_EQ(file.headerWord, 77);
    EXPECT_EQ(Numbers(file), Numbers(FullFile()));
    EXPECT_EQ(file.slots[9].arrivalDate, "03/03/05");
}

TEST_F(AccountFiles, AnUnreadableFileIsNotOverwritten) {
    t.files.files[acr] = EncodeAccountFile(FullFile());
    // Unlike a missing file, one that exists but cannot be read must stop the storing; starting
    // from an empty file would replace ten accounts with one.
    t.files.unreadable.insert(acr);
    p.currentStem = "SMIT0001";
    p.account = Account(1011);
    EXPECT_FALSE(StoreAccount(p, false));
    EXPECT_EQ(Stored(), FullFile());
    // The count is asserted first because the next lines index the list.
    ASSERT_EQ(t.desk.messages.size(), 1u);
    EXPECT_EQ(t.desk.messages[0].caption, "File Not Saved");
    EXPECT_NE(t.desk.messages[0].text.find(acr), std::string::npos);
}

TEST_F(AccountFiles, AFailedWriteIsToldAndReported) {
    p.currentStem = "SMIT0001";
    p.account = Account(1000);
    // The reading side gives no trouble here; only the write fails, and the caller must still get
    // false and the user one message.
    t.files.failingWrites.insert(acr);
    EXPECT_FALSE(StoreAccount(p, false));
    ASSERT_EQ(t.desk.messages.size(), 1u);
    EXPECT_EQ(t.desk.messages[0].caption, "File Not Saved");
}

TEST_F(AccountFiles, DeleteWritesOnlyWhenTheAccountIsThere) {
    t.files.files[acr] = EncodeAccountFile(FullFile());
    // Comparing the write count catches a rewrite with identical bytes, which the content alone
    // would not show.
    const int writes = t.files.writeCount;
    EXPECT_FALSE(DeleteAccount(p, "SMIT0001", 4242));
    EXPECT_EQ(t.files.writeCount, writes);
    EXPECT_TRUE(DeleteAccount(p, "SMIT0001", 1010));
    EXPECT_EQ(Numbers(Stored()), (Slots{0, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009}));
    // A client with no account file gives false, and the attempt must not leave a new file behind.
    EXPECT_FALSE(DeleteAccount(p, "NOSUCH01", 1001));
    EXPECT_FALSE(t.files.Exists(t.Path("NOSUCH01.ACR")));
}

TEST_F(AccountFiles, ShutdownTidyOrdersEveryClientsFileFromTheIndexOnDisk) {
    ClientIndex index;
    index.count = 3;
    index.entries[1] = {"Jones", "JONE0001"};
    index.entries[2] = {"Smith", "SMIT0001"};
    index.entries[3] = {"Young", "YOUN0001"};  // has no account file
    t.files.files[t.Path("FIDEX.CTL")] = EncodeClientIndex(index);
    // With the index in memory blank, the tidy can find the clients only by reading FIDEX.CTL.
    p.clientIndex = ClientIndex{};  // the tidy reads the index from its file
    AccountFile smith;
    smith.slots[7] = Account(1005);
    smith.slots[8] = Account(1003);
    smith.slots[9] = Account(1004);
    t.files.files[acr] = EncodeAccountFile(smith);
    AccountFile jones;
    // Jones's accounts are already in order, so this file must be left alone; of the three clients
    // only Smith's file is written.
    jones.slots[8] = Account(1001);
    jones.slots[9] = Account(1002);
    t.files.files[t.Path("JONE0001.ACR")] = EncodeAccountFile(jones);
    const int writes = t.files.writeCount;

    TidyAccountFiles(p);

    EXPECT_EQ(Numbers(Stored()), (Slots{0, 0, 0, 0, 0, 0, 0, 1003, 1004, 1005}));
    EXPECT_EQ(DecodeAccountFile(t.files.Bytes(t.Path("JONE0001.ACR"))), jones);
    EXPECT_EQ(t.files.writeCount, writes + 1);  // only the file that was out of order
    EXPECT_FALSE(t.files.Exists(t.Path("YOUN0001.ACR")));
}

TEST_F(AccountFiles, CurrentStayIsClearedThenRead) {
    p.currentStay.arrivalDate = "left over";
    // There is no stay file yet, so the left-over date can vanish only if the stay is cleared
    // before reading.
    LoadCurrentStay(p, "SMIT0001");
    EXPECT_EQ(p.currentStay, CurrentStay{});
    p.currentStay.arrivalDate = "01/03/05";
    p.currentStay.catPresent[2] = 1;
    ASSERT_TRUE(SaveCurrentStay(p, "SMIT0001"));
    EXPECT_EQ(t.files.Bytes(t.Path("SMIT0001.TXI")).size(), CurrentStay::kSize);
    // Blanking the stay in memory makes sure the values checked below come from the file.
    p.currentStay = CurrentStay{};
    LoadCurrentStay(p, "SMIT0001");
    EXPECT_EQ(p.currentStay.arrivalDate, "01/03/05");
    EXPECT_EQ(p.currentStay.catPresent[2], 1);
}

}  // namespace
}  // namespace pawlodge
