/*
 * Checks the client record codec, which turns a 2763-byte image into a ClientRecord and back. A
 * sparse image with known values at known offsets fixes the layout, and a record with its fields
 * filled to the limit shows that neighbours do not overlap. The other tests cover text too long
 * for its field and input shorter or longer than a record. The sample image and its expected
 * values belong together: a change to one needs the same change in the other.
 */
#include <gtest/gtest.h>

#include "records_fixture.h"
#include "store/client_record.h"

namespace pawlodge {
namespace {

using testing::Brimful;
using testing::Image;

// A client record image with fields placed at their documented offsets.
Image SampleImage() {
    // Bytes that are not set below stay zero. Arrays are reached by start + index * size, and the
    // two-level food tables by group * 3 + place: favouriteFoods[5][2] is element 17, at 1863 + 17
    // * 25 = 2288. That is the last of 18, so forbiddenFoods begins at 2313.
    Image image(2763);
    image
        .Text(5, "sp")  // catSpare[1]
        .Text(30, "SMITHJOA")
        .Text(39, "Mrs")
        .Text(48, "Joan")
        .Text(73 + 2 * 37, "Mill Lane")   // address[2]
        .Text(221 + 3 * 25, "Tabby")      // catColour[3]
        .Text(371, "01632 960001")        // telephone
        .Text(396, "Dr Vet")              // vet
        .Text(421, "Smith")               // surname
        .Byte(450, 'R')                   // reserved1
        .Text(596, "Tibbles")             // catName[0]
        .Text(596 + 5 * 13, "Zed")        // catName[5]
        .Text(674 + 13, "Siamese")        // catBreed[1]
        .Text(752, "01/03/05")            // visitIn
        .Text(765, "08/03/05")            // visitOut
        .Text(778, "02/02/05")            // lastIn
        .Text(791, "09/02/05")            // lastOut
        .Text(804 + 3 * 81, "#R# Bites")  // notes[3]
        .Text(1128, "joan@example.org")   // email
        .Text(1209, "07700 900123::")     // mobile
        .Byte(1300, 'Q')                  // reserved2
        .Int(1695 + 2 * 4, 2003)          // catBirthYear[2]
        .Int(1719 + 4 * 4, 4)             // catSex[4]
        .Int(1743 + 5 * 4, 2)             // catChipped[5]
        .Int(1767, 9)                     // reserved3
        .Int(1771, 1)                     // inactive
        .Int(1775 + 7 * 4, -5)            // reserved4[7]
        .Int(1807, 1104580800)            // catLastVac[0]
        .Int(1831, 1100000000)            // firstRegistered
        .Int(1835, 7)                     // knownRating
        .Int(1839 + 4, 2)                 // catInsured[1]
        .Text(1863 + 2 * 25, "Tuna")      // favouriteFoods[0][2]
        .Text(1863 + 17 * 25, "Cream")    // favouriteFoods[5][2]
        .Text(2313, "Liver")              // forbiddenFoods[0][0]
        .Text(2313 + 17 * 25, "Beef");    // forbiddenFoods[5][2]
    return image;
}

void ExpectSampleFields(const ClientRecord& r) {
    EXPECT_EQ(r.catSpare[1], "sp");
    EXPECT_EQ(r.stem, "SMITHJOA");
    EXPECT_EQ(r.style, "Mrs");
    EXPECT_EQ(r.firstName, "Joan");
    EXPECT_EQ(r.address[2], "Mill Lane");
    EXPECT_EQ(r.catColour[3], "Tabby");
    EXPECT_EQ(r.telephone, "01632 960001");
    EXPECT_EQ(r.vet, "Dr Vet");
    EXPECT_EQ(r.surname, "Smith");
    // reserved1 begins at 446, right after the 25 bytes of surname, so the byte set at 450 has
    // index 4. Reserved areas are kept as raw bytes: the leading zeros are part of the value,
    // while the zeros after the last set byte are dropped.
    EXPECT_EQ(r.reserved1, std::string(4, '\0') + "R");
    EXPECT_EQ(r.catName[0], "Tibbles");
    EXPECT_EQ(r.catName[5], "Zed");
    EXPECT_EQ(r.catBreed[1], "Siamese");
    EXPECT_EQ(r.visitIn, "01/03/05");
    EXPECT_EQ(r.visitOut, "08/03/05");
    EXPECT_EQ(r.lastIn, "02/02/05");
    EXPECT_EQ(r.lastOut, "09/02/05");
    EXPECT_EQ(r.notes[3], "#R# Bites");
    EXPECT_EQ(r.email, "joan@example.org");
    EXPECT_EQ(r.mobile, "07700 900123::");
    // The area begins at 1290, after the 81 bytes of mobile, which puts byte 1300 at index 10.
    EXPECT_EQ(r.reserved2, std::string(10, '\0') + "Q");
    EXPECT_EQ(r.catBirthYear[2], 2003);
    EXPECT_EQ(r.catSex[4], 4);
    EXPECT_EQ(r.catChipped[5], 2);
    EXPECT_EQ(r.reserved3, 9);
    EXPECT_EQ(r.inactive, 1);
    // The last of eight numbers; it ends at 1807, where catLastVac begins.
    EXPECT_EQ(r.reserved4[7], -5);
    EXPECT_EQ(r.catLastVac[0], 1104580800);
    EXPECT_EQ(r.firstRegistered, 1100000000);
    EXPECT_EQ(r.knownRating, 7);
    EXPECT_EQ(r.catInsured[1], 2);
    EXPECT_EQ(r.favouriteFoods[0][2], "Tuna");
    EXPECT_EQ(r.favouriteFoods[5][2], "Cream");
    EXPECT_EQ(r.forbiddenFoods[0][0], "Liver");
    EXPECT_EQ(r.forbiddenFoods[5][2], "Beef");
}

TEST(ClientRecordCodecTest, ReadsAndWritesEveryFieldAtItsOffset) {
    const std::string bytes = SampleImage().bytes();
    const ClientRecord record = DecodeClientRecord(bytes);
    ExpectSampleFields(record);
    // Fields that the image leaves at zero read as empty text and 0.
    EXPECT_EQ(record.catName[1], "");
    EXPECT_EQ(record.catSex[0], 0);
    // Encoding must restore the image byte for byte, including the reserved areas, so that saving
    // a record does not lose contents the program has no named field for.
    EXPECT_EQ(EncodeClientRecord(record), bytes);
}

TEST(ClientRecordCodecTest, BrimfulRecordSurvivesARoundTrip) {
    ClientRecord r;
    int seed = 0;
    // The field sizes include the terminator, so size - 1 is the longest text that fits: 8
    // characters for the 9-byte stem. The seed is raised on each call and so differs from field to
    // field.
    auto fill = [&seed](std::string& field, std::size_t size) {
        field = Brimful(size - 1, ++seed);
    };
    for (int i = 0; i < kCatSlots; ++i) {
        fill(r.catSpare[i], ClientRecord::kCatSpareSize);
        fill(r.catColour[i], ClientRecord::kCatColourSize);
        fill(r.catName[i], ClientRecord::kCatNameSize);
        fill(r.catBreed[i], ClientRecord::kCatBreedSize);
        // Each number array gets its own range, here 1990 to 1995 and then 10 to 15, 20 to 25, -30
        // to -35 and 40 to 45. A value read from the wrong array or slot cannot pass for the right
        // one.
        r.catBirthYear[i] = 1990 + i;
        r.catSex[i] = 10 + i;
        r.catChipped[i] = 20 + i;
        r.catLastVac[i] = -30 - i;
        r.catInsured[i] = 40 + i;
    }
    fill(r.stem, ClientRecord::kStemSize);
    fill(r.style, ClientRecord::kStyleSize);
    fill(r.firstName, ClientRecord::kFirstNameSize);
    for (auto& line : r.address) {
        fill(line, ClientRecord::kAddressSize);
    }
    fill(r.telephone, ClientRecord::kTelephoneSize);
    fill(r.vet, ClientRecord::kVetSize);
    fill(r.surname, ClientRecord::kSurnameSize);
    // Filled to the full size, without the - 1 used for texts, because a reserved area needs no
    // terminator.
    r.reserved1 = Brimful(ClientRecord::kReserved1Size, ++seed);
    fill(r.visitIn, ClientRecord::kVisitDateSize);
    fill(r.visitOut, ClientRecord::kVisitDateSize);
    fill(r.lastIn, ClientRecord::kVisitDateSize);
    fill(r.lastOut, ClientRecord::kVisitDateSize);
    for (auto& line : r.notes) {
        fill(line, ClientRecord::kNoteSize);
    }
    fill(r.email, ClientRecord::kEmailSize);
    fill(r.mobile, ClientRecord::kMobileSize);
    r.reserved2 = Brimful(ClientRecord::kReserved2Size, ++seed);
    r.reserved3 = 51;
    r.inactive = 52;
    for (int i = 0; i < 8; ++i) {
        r.reserved4[i] = 60 + i;
    }
    // The largest 32-bit signed value, and -1 on the next line, make sure that all four bytes and
    // the sign survive.
    r.firstRegistered = 0x7FFFFFFF;
    r.knownRating = -1;
    for (int g = 0; g < kFoodGroups; ++g) {
        for (int e = 0; e < kFoodsPerGroup; ++e) {
            // Both tables are filled in the same loop although each is stored as a block of its
            // own, so mixing them up would show in the comparison.
            fill(r.favouriteFoods[g][e], ClientRecord::kFoodSize);
            fill(r.forbiddenFoods[g][e], ClientRecord::kFoodSize);
        }
    }
    const std::string bytes = EncodeClientRecord(r);
    ASSERT_EQ(bytes.size(), 2763u);
    // The whole record is compared, so a field that the codec skips in either direction would fail
    // here.
    EXPECT_EQ(DecodeClientRecord(bytes), r);
}

TEST(ClientRecordCodecTest, OverlongTextIsCutToItsField) {
    ClientRecord r;
    // 40 characters are cut to 24 and the 10 of the stem to 8, one less than each field's size.
    r.surname = std::string(40, 'S');
    r.stem = "ABCDEFGHIJ";
    const ClientRecord back = DecodeClientRecord(EncodeClientRecord(r));
    EXPECT_EQ(back.surname, std::string(24, 'S'));
    EXPECT_EQ(back.stem, "ABCDEFGH");
    EXPECT_EQ(back.vet, "") << "the cut text does not run into the next field";
}

TEST(ClientRecordCodecTest, ShortInputFillsOnlyTheLeadingPart) {
    const std::string bytes = SampleImage().bytes();
    // Byte 600 lies four bytes into catName[0], which starts at 596, so "Tibbles" ends as "Tibb".
    // Surname lies wholly before the cut; the fields after it keep their empty or zero values.
    const ClientRecord r = DecodeClientRecord(std::string_view(bytes).substr(0, 600));
    EXPECT_EQ(r.surname, "Smith");
    EXPECT_EQ(r.catName[0], "Tibb");
    EXPECT_EQ(r.catName[5], "");
    EXPECT_EQ(r.mobile, "");
    EXPECT_EQ(r.inactive, 0);
    EXPECT_EQ(r.forbiddenFoods[5][2], "");

    // No input at all gives the same record as a newly made one.
    EXPECT_EQ(DecodeClientRecord(""), ClientRecord{});
}

TEST(ClientRecordCodecTest, LongerInputReadsItsFirstBytes) {
    // Three bytes past the end must not disturb any field, and they are not carried into the
    // encoded record, which is 2763 bytes again.
    const std::string bytes = SampleImage().bytes() + "XYZ";
    const ClientRecord r = DecodeClientRecord(bytes);
    ExpectSampleFields(r);
    EXPECT_EQ(EncodeClientRecord(r).size(), 2763u);
}

}  // namespace
}  // namespace pawlodge
