// The rate table, establishment, establishment extra and euro rate records.

#include <gtest/gtest.h>

#include "memory_file_system.h"
#include "records_fixture.h"
#include "store/establishment.h"
#include "store/rate_table.h"

namespace pawlodge {
namespace {

using testing::Brimful;
using testing::Image;
using testing::MemoryFileSystem;

constexpr std::string_view kData = "/cats/";

TEST(RecordsRateTableTest, ReadsAndWritesEveryFieldAtItsOffset) {
    Image image(473);
    // Six present rates fill bytes 0 to 23 and six previous rates bytes 36 to 59. The bytes
    // between them hold the standard extra amount at 24 and two reserved words at 28 and 32.
    for (int i = 0; i < 6; ++i) {
        image.Float(4 * i, 10.0f + i).Float(36 + 4 * i, 8.5f + i);
    }
    image.Float(24, 2.25f)
        .Int(60, 2)
        .Int(64, 1)
        .Int(68, 17)
        .Text(76, "Flea treatment")
        .Text(101, "01/01/04")
        .Int(344, 1100000000)
        .Text(352, "Thank you for your custom");
    const RateTable t = DecodeRateTable(image.bytes());
    EXPECT_EQ(t.presentRates[0], 10.0f);
    EXPECT_EQ(t.presentRates[5], 15.0f);
    EXPECT_EQ(t.previousRates[0], 8.5f);
    EXPECT_EQ(t.previousRates[5], 13.5f);
    EXPECT_EQ(t.standardExtraAmount, 2.25f);
    EXPECT_EQ(t.currency, kCurrencySterling);
    EXPECT_EQ(t.chargePerDay, 1);
    EXPECT_EQ(t.inactiveCount, 17);
    EXPECT_EQ(t.standardExtraName, "Flea treatment");
    EXPECT_EQ(t.inactiveSinceDate, "01/01/04");
    EXPECT_EQ(t.ratesChangedAt, 1100000000);
    EXPECT_EQ(t.accountNote, "Thank you for your custom");
    // Writing the decoded table must give back the same 473 bytes, which also shows that the gaps
    // between fields are written as zeros.
    EXPECT_EQ(EncodeRateTable(t), image.bytes());
}

TEST(RecordsRateTableTest, ReservedAreasAreWrittenAsZeros) {
    Image image(473);
    // These offsets are the gaps between the known fields. For example, the date starts at 101 and
    // takes 81 bytes, so 182 is the first byte after it, and the gap runs up to the integer at
    // 344.
    image.Int(28, 5).Int(32, 6).Int(72, 7).Text(182, "junk").Text(263, "junk").Int(348, 8);
    const RateTable t = DecodeRateTable(image.bytes());
    // The junk must vanish on reading, not just on writing, so the decoded table equals a default
    // one. A default table in turn is written as 473 zero bytes.
    EXPECT_EQ(t, RateTable{});
    EXPECT_EQ(EncodeRateTable(t), std::string(473, '\0'));
}

TEST(RecordsRateTableTest, BrimfulTableSurvivesARoundTripAndTheFile) {
    RateTable t;
    for (int i = 0; i < 6; ++i) {
        // Products such as 1.1f * 3 have no exact decimal form, but the comparison below can still
        // be exact because the codec copies the float's bits.
        t.presentRates[i] = 1.1f * i;
        t.previousRates[i] = -2.2f * i;
    }
    t.standardExtraAmount = 3.3f;
    t.currency = kCurrencyOther;
    t.chargePerDay = 1;
    t.inactiveCount = 4;
    t.standardExtraName = Brimful(24, 1);
    t.inactiveSinceDate = Brimful(80, 2);
    t.ratesChangedAt = -1;
    t.accountNote = Brimful(120, 3);
    EXPECT_EQ(DecodeRateTable(EncodeRateTable(t)), t);

    MemoryFileSystem files;
    // This has to run before the save, since the same file system holds the table afterwards.
    EXPECT_EQ(LoadRateTable(files, kData).status, ReadStatus::Missing);
    ASSERT_TRUE(SaveRateTable(files, kData, t).ok);
    EXPECT_EQ(files.Bytes("/cats/NRATES.RTS").size(), 473u);
    const Loaded<RateTable> loaded = LoadRateTable(files, kData);
    EXPECT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.record, t);
}

TEST(RecordsRateTableTest, CurrencySymbols) {
    // The symbols are single Windows-1252 bytes, 0x80 for the euro and 0xA3 for the pound, not
    // UTF-8 sequences.
    EXPECT_EQ(CurrencySymbol(kCurrencyEuros), '\x80');
    EXPECT_EQ(CurrencySymbol(kCurrencyDollars), '$');
    EXPECT_EQ(CurrencySymbol(kCurrencySterling), '\xA3');
    EXPECT_EQ(CurrencySymbol(kCurrencyOther), ' ');
}

TEST(RecordsEstablishmentTest, FieldKStartsAtEightyOneTimesK) {
    // The position in this list is the field number k. Twenty fields of 81 bytes make the
    // 1620-byte record, so field 18, "045", starts at 81 * 18 = 1458.
    const char* const texts[20] = {"Whiskers Lodge",
                                   "Pat Manager",
                                   "1 Lane",
                                   "Village",
                                   "County",
                                   "AB1 2CD",
                                   "01632 960002",
                                   "01632 960003",
                                   "desk@example.org",
                                   "2",
                                   "Foot 1",
                                   "Foot 2",
                                   "Foot 3",
                                   "Pat & Sam",
                                   "3",
                                   "Whiskers Ltd",
                                   "**RED**",
                                   "reserved",
                                   "045",
                                   "CA3"};
    Image image(1620);
    for (int k = 0; k < 20; ++k) {
        image.Text(81 * k, texts[k]);
    }
    const EstablishmentRecord e = DecodeEstablishmentRecord(image.bytes());
    EXPECT_EQ(e.establishmentName, "Whiskers Lodge");
    EXPECT_EQ(e.managerName, "Pat Manager");
    EXPECT_EQ(e.addressLine1, "1 Lane");
    EXPECT_EQ(e.addressLine4, "AB1 2CD");
    EXPECT_EQ(e.telephone, "01632 960002");
    EXPECT_EQ(e.fax, "01632 960003");
    EXPECT_EQ(e.email, "desk@example.org");
    EXPECT_EQ(e.vaccinationYears, "2");
    EXPECT_EQ(e.arrivalFootLine1, "Foot 1");
    EXPECT_EQ(e.arrivalFootLine3, "Foot 3");
    EXPECT_EQ(e.accountNames, "Pat & Sam");
    EXPECT_EQ(e.managerTextSize, "3");
    EXPECT_EQ(e.chequesPayableTo, "Whiskers Ltd");
    EXPECT_EQ(e.chequesColour, "**RED**");
    EXPECT_EQ(e.colourSheets, "045");
    EXPECT_EQ(e.nameOnSheets, "CA3");
    for (int k = 0; k < 20; ++k) {
        const std::string* field = EstablishmentField(e, k);
        // Field 17 is reserved and has no member to point to, so it yields null just like the
        // out-of-range numbers 20 and -1. Callers that loop over the numbers must test for null.
        if (k == 17) {
            EXPECT_EQ(field, nullptr);
        } else {
            // ASSERT leaves the test at once on a null pointer, so the dereference in the next
            // check is not reached.
            ASSERT_NE(field, nullptr) << k;
            EXPECT_EQ(*field, texts[k]) << k;
        }
    }
    EXPECT_EQ(EstablishmentField(e, 20), nullptr);
    EXPECT_EQ(EstablishmentField(e, -1), nullptr);

    Image expected = image;
    // Eight zeros overwrite the eight letters of "reserved". The string carries its length, so its
    // zero characters are copied and do not end the text early.
    expected.Text(81 * 17, std::string(8, '\0'));  // the reserved field is written empty
    EXPECT_EQ(EncodeEstablishmentRecord(e), expected.bytes());
}

TEST(RecordsEstablishmentTest, BrimfulRecordSurvivesARoundTrip) {
    EstablishmentRecord e;
    for (int k = 0; k < 20; ++k) {
        // The null test skips the reserved field 17. The other nineteen get 80 characters each,
        // the most an 81-byte field can hold with its terminator.
        if (std::string* field = EstablishmentField(e, k)) {
            *field = Brimful(80, k);
        }
    }
    EXPECT_EQ(DecodeEstablishmentRecord(EncodeEstablishmentRecord(e)), e);
}

TEST(RecordsEstablishmentTest, ExtraAndEuroRateLayouts) {
    Image extraImage(8500);
    extraImage.Int(0, 10).Int(4000, 99);  // reserved bytes are not kept
    // The 99 at offset 4000 must be lost on reading, so the record written back below has the
    // index 10 at offset 0 and zeros elsewhere.
    const EstablishmentExtra extra = DecodeEstablishmentExtra(extraImage.bytes());
    EXPECT_EQ(extra.nameColourIndex, EstablishmentExtra::kRandomNameColour);
    EXPECT_EQ(EncodeEstablishmentExtra(extra), Image(8500).Int(0, 10).bytes());

    // The bytes are copied into a string because bytes() returns a reference into the temporary
    // Image, which is destroyed at the end of this statement.
    const std::string euroBytes = Image(8).Float(0, 62.5f).Int(4, 1).bytes();
    const EuroRate rate = DecodeEuroRate(euroBytes);
    EXPECT_EQ(rate.euroInPence, 62.5f);
    EXPECT_EQ(rate.showEuros, 1);
    EXPECT_EQ(EncodeEuroRate(rate), euroBytes);
}

TEST(RecordsEstablishmentTest, FilesUseTheirOwnNames) {
    MemoryFileSystem files;
    EstablishmentRecord e;
    e.establishmentName = "Whiskers Lodge";
    ASSERT_TRUE(SaveEstablishmentRecord(files, kData, e).ok);
    ASSERT_TRUE(SaveEstablishmentExtra(files, kData, EstablishmentExtra{3}).ok);
    ASSERT_TRUE(SaveEuroRate(files, kData, EuroRate{60.0f, 1}).ok);
    // The two establishment files differ only in their extension, .DAT and .XAT, so the sizes also
    // show that neither save overwrote the other.
    EXPECT_EQ(files.Bytes("/cats/NESTAB.DAT").size(), 1620u);
    EXPECT_EQ(files.Bytes("/cats/NESTAB.XAT").size(), 8500u);
    EXPECT_EQ(files.Bytes("/cats/EURORATE.XCH").size(), 8u);
    EXPECT_EQ(LoadEstablishmentRecord(files, kData).record, e);
    EXPECT_EQ(LoadEstablishmentExtra(files, kData).record.nameColourIndex, 3);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(LoadEuroRate(files, kData).record, (EuroRate{60.0f, 1}));

    MemoryFileSystem empty;
    EXPECT_FALSE(LoadEstablishmentRecord(empty, kData).ok());
    EXPECT_EQ(LoadEuroRate(empty, kData).record, EuroRate{});
}

}  // namespace
}  // namespace pawlodge
