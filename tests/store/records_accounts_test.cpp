// The account record, the account file and the current stay.

#include <gtest/gtest.h>

#include "memory_file_system.h"
#include "records_fixture.h"
#include "store/account_records.h"

namespace pawlodge {
namespace {

using testing::Brimful;
using testing::Image;
using testing::MemoryFileSystem;

constexpr std::string_view kData = "/cats/";

// An account image with fields at their documented offsets, from `base` on.
void PutSampleAccount(Image& image, std::size_t base, std::int32_t number) {
    // The number is a parameter so that samples placed in different slots can be told apart. Text
    // fields take 25 or 81 bytes: six cat names from 193 end at 343, where the extras text begins.
    image.Int(base + 0, 7)
        .Int(base + 4, number)
        .Int(base + 12, 2)
        .Int(base + 16, 3)
        .Int(base + 20, 4)
        .Int(base + 24, 1)
        .Int(base + 32, 1)
        .Int(base + 36, 1)
        .Int(base + 44 + 5 * 4, 1)  // catNotBoarded[5]
        .Text(base + 68, "01/03/05")
        .Text(base + 93, "08/03/05")
        .Text(base + 118, "04/03/05")
        .Text(base + 143, "04/03/05")
        .Text(base + 193, "Tibbles")
        .Text(base + 193 + 25, "Zed")  // boardedCatNames[1]
        .Text(base + 343, "Grooming")
        .Text(base + 424, "Deposit")
        .Text(base + 505, "Loyalty")
        .Float(base + 829, 5.0f)
        .Float(base + 833, 10.0f)
        .Float(base + 837, 7.0f)
        .Float(base + 841, 70.0f)
        .Float(base + 845, 63.0f)
        .Float(base + 849, 48.0f)
        .Float(base + 853, 20.0f)
        .Float(base + 857, 30.0f)
        .Float(base + 861, 40.0f)
        .Float(base + 865, 76.8f)
        .Float(base + 869, 9.5f)
        .Float(base + 873, 10.5f)
        .Int(base + 893, 1109700000)
        .Int(base + 901, 62)
        .Byte(base + 905, '\xA3');
}

// Mirrors the values of PutSampleAccount, so the two must be changed together. Comparing floats
// exactly is sound because both sides come from the same float literals and no arithmetic is done
// on them.
void ExpectSampleAccount(const AccountRecord& a, std::int32_t number) {
    EXPECT_EQ(a.totalDays, 7);
    EXPECT_EQ(a.accountNumber, number);
    EXPECT_EQ(a.catsBoarded, 2);
    EXPECT_EQ(a.oldRateDays, 3);
    EXPECT_EQ(a.newRateDays, 4);
    EXPECT_EQ(a.standardExtraApplied, 1);
    EXPECT_EQ(a.omitTopSheet, 1);
    EXPECT_EQ(a.omitCopy, 1);
    EXPECT_EQ(a.catNotBoarded, (std::array<std::int32_t, 6>{0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(a.arrivalDate, "01/03/05");
    EXPECT_EQ(a.departureDate, "08/03/05");
    EXPECT_EQ(a.oldRateEndDate, "04/03/05");
    EXPECT_EQ(a.newRateStartDate, "04/03/05");
    EXPECT_EQ(a.boardedCatNames[0], "Tibbles");
    EXPECT_EQ(a.boardedCatNames[1], "Zed");
    EXPECT_EQ(a.extrasText, "Grooming");
    EXPECT_EQ(a.creditText, "Deposit");
    EXPECT_EQ(a.discountText, "Loyalty");
    EXPECT_EQ(a.extrasAmount, 5.0f);
    EXPECT_EQ(a.discountPercent, 10.0f);
    EXPECT_EQ(a.discountAmount, 7.0f);
    EXPECT_EQ(a.boardCharge, 70.0f);
    EXPECT_EQ(a.netBoard, 63.0f);
    EXPECT_EQ(a.finalBalance, 48.0f);
    EXPECT_EQ(a.creditAmount, 20.0f);
    EXPECT_EQ(a.oldRateCharge, 30.0f);
    EXPECT_EQ(a.newRateCharge, 40.0f);
    EXPECT_EQ(a.euroEquivalent, 76.8f);
    EXPECT_EQ(a.oldRate, 9.5f);
    EXPECT_EQ(a.newRate, 10.5f);
    EXPECT_EQ(a.savedAt, 1109700000);
    EXPECT_EQ(a.euroPenceWhole, 62);
    EXPECT_EQ(a.currencySymbol, '\xA3');
}

TEST(RecordsAccountTest, AccountFieldsSitAtTheirOffsets) {
    // The last field is a single byte at offset 905, which makes the record 906 bytes long.
    Image image(906);
    PutSampleAccount(image, 0, 1004);
    const AccountRecord a = DecodeAccountRecord(image.bytes());
    ExpectSampleAccount(a, 1004);
    // Comparing the whole image also catches an encoder that writes stray bytes between the
    // fields.
    EXPECT_EQ(EncodeAccountRecord(a), image.bytes());
}

TEST(RecordsAccountTest, AccountFileHoldsTenSlotsAfterItsHeaderWord) {
    // The 4-byte header word and ten slots of 906 bytes make 9064.
    Image image(9064);
    image.Int(0, 0x12345678);
    // Slot 9 starts at 4 + 8154 = 8158. Filling the last slot as well as the first exposes a wrong
    // slot size, since an error of one byte would have grown to nine by then.
    PutSampleAccount(image, 4 + 906 * 9, 1005);
    PutSampleAccount(image, 4 + 906 * 0, 1001);
    const AccountFile file = DecodeAccountFile(image.bytes());
    EXPECT_EQ(file.headerWord, 0x12345678);
    ExpectSampleAccount(file.slots[9], 1005);
    ExpectSampleAccount(file.slots[0], 1001);
    for (int i = 1; i < 9; ++i) {
        EXPECT_EQ(file.slots[i], AccountRecord{}) << i;
    }
    EXPECT_EQ(EncodeAccountFile(file), image.bytes());

    // A file cut inside slot 9 keeps what it holds of it.
    const AccountFile cut =
        DecodeAccountFile(std::string_view(image.bytes()).substr(0, 4 + 906 * 9 + 8));
    // The eight bytes left of the slot cover offsets 0 to 7, which hold these two numbers. The
    // arrival date starts at 68, past the cut, and comes back empty.
    EXPECT_EQ(cut.slots[9].totalDays, 7);
    EXPECT_EQ(cut.slots[9].accountNumber, 1005);
    EXPECT_EQ(cut.slots[9].arrivalDate, "");
}

TEST(RecordsAccountTest, BrimfulAccountSurvivesARoundTrip) {
    AccountRecord a;
    a.totalDays = 1;
    a.accountNumber = 2;
    a.catsBoarded = 3;
    a.oldRateDays = 4;
    a.newRateDays = 5;
    a.standardExtraApplied = 6;
    a.omitTopSheet = 7;
    a.omitCopy = 8;
    for (int i = 0; i < 6; ++i) {
        // Each element gets its own value, so a swap of two cats or a repeated element breaks the
        // comparison.
        a.catNotBoarded[i] = 10 + i;
        a.boardedCatNames[i] = Brimful(24, i);
    }
    // The date fields lie 25 bytes apart and the longer texts 81, so 24 and 80 characters leave
    // one byte over in each.
    a.arrivalDate = Brimful(24, 10);
    a.departureDate = Brimful(24, 11);
    a.oldRateEndDate = Brimful(24, 12);
    a.newRateStartDate = Brimful(24, 13);
    a.extrasText = Brimful(80, 14);
    a.creditText = Brimful(80, 15);
    a.discountText = Brimful(80, 16);
    float value = 0.5f;
    for (float* f : {&a.extrasAmount, &a.discountPercent, &a.discountAmount, &a.boardCharge,
                     &a.netBoard, &a.finalBalance, &a.creditAmount, &a.oldRateCharge,
                     &a.newRateCharge, &a.euroEquivalent, &a.oldRate, &a.newRate}) {
        *f = value;
        // Gives twelve different values from 0.5 to 14.25. Each is a multiple of a quarter, which
        // a float holds exactly.
        value += 1.25f;
    }
    a.savedAt = 20;
    a.euroPenceWhole = 21;
    // A byte with its high bit set, which must come back unchanged whether char is signed or not.
    a.currencySymbol = '\x80';
    EXPECT_EQ(DecodeAccountRecord(EncodeAccountRecord(a)), a);

    AccountFile file;
    file.headerWord = -9;
    file.slots[3] = a;
    file.slots[9] = a;
    // Makes slot 9 differ from slot 3, so that mixing up the two would be noticed.
    file.slots[9].accountNumber = 99;
    EXPECT_EQ(DecodeAccountFile(EncodeAccountFile(file)), file);
}

TEST(RecordsAccountTest, CurrentStayFieldsSitAtTheirOffsets) {
    // The last reserved block takes 16 bytes from 1033, so the stay ends at 1049.
    Image image(1049);
    image.Text(0, "01/03/05")
        .Text(25, "08/03/05")
        .Text(50, "10am")
        .Text(75, "4pm")
        .Text(100, "Needs pills")
        .Text(181, "Window pen")
        .Text(262, "junk")  // reserved text, not kept
        .Text(586, "Pen 4")
        .Byte(700, 'r')  // reserved bytes at 667, kept
        .Text(910, "Tuesday")
        .Text(923, "Tuesday")
        .Int(949, 5)  // reserved word, not kept
        .Int(953, 1)
        .Int(953 + 5 * 4, 1)  // catPresent[5]
        .Int(977, 7)
        .Int(981 + 4, 12)  // catAge[1]
        .Byte(1010, 's')   // reserved bytes at 1005, kept
        .Int(1021, 1)
        .Int(1021 + 2 * 4, 1)  // omitSheet[2]
        .Byte(1048, 't');      // reserved bytes at 1033, kept
    const CurrentStay s = DecodeCurrentStay(image.bytes());
    EXPECT_EQ(s.arrivalDate, "01/03/05");
    EXPECT_EQ(s.departureDate, "08/03/05");
    EXPECT_EQ(s.arrivalTime, "10am");
    EXPECT_EQ(s.departureTime, "4pm");
    EXPECT_EQ(s.alertText, "Needs pills");
    EXPECT_EQ(s.labelNote, "Window pen");
    EXPECT_EQ(s.labelHeading, "Pen 4");
    // The mark at 700 lies 33 bytes into the block that starts at 667. The zeros before it are
    // kept, while those after it are not part of the decoded string.
    EXPECT_EQ(s.reserved667, std::string(33, '\0') + "r");
    EXPECT_EQ(s.arrivalWeekday, "Tuesday");
    EXPECT_EQ(s.departureWeekday, "Tuesday");
    // Six words from 953 end at 977, where the stay length begins. Setting the first and last cat
    // checks both ends of the array.
    EXPECT_EQ(s.catPresent, (std::array<std::int32_t, 6>{1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(s.stayLength, 7);
    EXPECT_EQ(s.catAge, (std::array<std::int32_t, 6>{0, 12, 0, 0, 0, 0}));
    EXPECT_EQ(s.reserved1005, std::string(5, '\0') + "s");
    EXPECT_EQ(s.omitSheet, (std::array<std::int32_t, 3>{1, 0, 1}));
    EXPECT_EQ(s.reserved1033, std::string(15, '\0') + "t");

    // Decoding drops the text at 262 and the word at 949, so encoding writes zeros there.
    // Everything else, the reserved blocks included, must match the input byte for byte.
    Image expected = image;
    expected.Text(262, std::string(4, '\0')).Int(949, 0);
    EXPECT_EQ(EncodeCurrentStay(s), expected.bytes());
}

TEST(RecordsAccountTest, BrimfulStaySurvivesARoundTrip) {
    CurrentStay s;
    s.arrivalDate = Brimful(24, 1);
    s.departureDate = Brimful(24, 2);
    s.arrivalTime = Brimful(24, 3);
    s.departureTime = Brimful(24, 4);
    s.alertText = Brimful(80, 5);
    s.labelNote = Brimful(80, 6);
    s.labelHeading = Brimful(80, 7);
    // 243 characters fill the whole block from 667 to 910, with no byte left for a terminator. The
    // two 16-character blocks below are filled to the end in the same way.
    s.reserved667 = Brimful(243, 8);
    s.arrivalWeekday = Brimful(12, 9);
    // This field runs from 923 to 949, which is 26 bytes, while the arrival weekday has 13; hence
    // 25 characters here and 12 there.
    s.departureWeekday = Brimful(25, 10);
    s.stayLength = 11;
    for (int i = 0; i < 6; ++i) {
        s.catPresent[i] = i + 1;
        s.catAge[i] = i + 20;
    }
    s.reserved1005 = Brimful(16, 11);
    s.omitSheet = {1, 2, 3};
    s.reserved1033 = Brimful(16, 12);
    EXPECT_EQ(DecodeCurrentStay(EncodeCurrentStay(s)), s);
}

TEST(RecordsAccountTest, ClientFilesAreNamedAfterTheStem) {
    MemoryFileSystem files;
    // Nothing has been saved yet, so both loads must give default records.
    EXPECT_EQ(LoadAccountFile(files, kData, "SMITHJOA").record, AccountFile{});
    EXPECT_EQ(LoadCurrentStay(files, kData, "SMITHJOA").record, CurrentStay{});

    AccountFile accounts;
    accounts.slots[9].accountNumber = 1000;
    CurrentStay stay;
    stay.arrivalDate = "01/03/05";
    ASSERT_TRUE(SaveAccountFile(files, kData, "SMITHJOA", accounts).ok);
    ASSERT_TRUE(SaveCurrentStay(files, kData, "SMITHJOA", stay).ok);
    EXPECT_EQ(files.Bytes("/cats/SMITHJOA.ACR").size(), 9064u);
    EXPECT_EQ(files.Bytes("/cats/SMITHJOA.TXI").size(), 1049u);

    // An older data set may spell the extension in lower case.
    files.files["/cats/SMITHJOA.txi"] = files.files["/cats/SMITHJOA.TXI"];
    // While the upper-case name is still there it matches exactly and would be chosen, so it has
    // to go before the load can prove that case is ignored.
    files.files.erase("/cats/SMITHJOA.TXI");
    EXPECT_EQ(LoadCurrentStay(files, kData, "SMITHJOA").record, stay);
    // The account file has the same stem but its own extension, so renaming the stay file must not
    // affect it.
    EXPECT_EQ(LoadAccountFile(files, kData, "SMITHJOA").record, accounts);
}

}  // namespace
}  // namespace pawlodge
