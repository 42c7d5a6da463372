/*
 * Checks the client index codec against byte images built by hand, and against its own output in a
 * round trip. The images pin each header number and entry to its offset, while the other cases
 * cover stored counts outside the slots and input that ends early.
 */
#include <gtest/gtest.h>

#include "records_fixture.h"
#include "store/client_index.h"

namespace pawlodge {
namespace {

using testing::Brimful;
using testing::Image;

TEST(ClientIndexCodecTest, ReadsAndWritesHeaderAndEntriesAtTheirOffsets) {
    // 16 header bytes (four 4-byte numbers) and 600 slots of 34 bytes make 20416. In a slot the
    // surname takes 25 bytes and the stem 9.
    Image image(20416);
    image.Int(0, 260909)
        .Int(4, 2)
        .Int(8, 2)
        .Int(12, 1234)
        .Text(16 + 34 + 0, "Abbot")  // slot 1 surname
        .Text(16 + 34 + 25, "ABBOTJIM")
        .Text(16 + 2 * 34, "Zeal")
        .Text(16 + 2 * 34 + 25, "ZEALANNE")
        .Text(16 + 599 * 34, "Last")  // slot 599 beyond count
        .Text(16 + 599 * 34 + 25, "LASTSLOT");
    const ClientIndex index = DecodeClientIndex(image.bytes());
    EXPECT_EQ(index.formatStamp, 260909);
    EXPECT_EQ(index.count, 2);
    EXPECT_EQ(index.printDialogOption, 2);
    EXPECT_EQ(index.lastAccountNumber, 1234);
    EXPECT_EQ(index.entries[1], (ClientIndexEntry{"Abbot", "ABBOTJIM"}));
    EXPECT_EQ(index.entries[2], (ClientIndexEntry{"Zeal", "ZEALANNE"}));
    // Slots beyond count are decoded and written back too; without that the byte comparison below
    // would fail.
    EXPECT_EQ(index.entries[599], (ClientIndexEntry{"Last", "LASTSLOT"}));
    EXPECT_EQ(EncodeClientIndex(index), image.bytes());
}

TEST(ClientIndexCodecTest, BrimfulIndexSurvivesARoundTrip) {
    ClientIndex index;
    index.formatStamp = 7;
    index.count = 599;
    index.printDialogOption = 1;
    index.lastAccountNumber = -3;
    for (int slot = 0; slot < ClientIndex::kSlots; ++slot) {
        // 24 and 8 characters fill the fields, leaving one byte each for the terminator.
        index.entries[slot].surname = Brimful(24, slot);
        index.entries[slot].stem = Brimful(8, slot + 1000);
    }
    const std::string bytes = EncodeClientIndex(index);
    ASSERT_EQ(bytes.size(), 20416u);
    EXPECT_EQ(DecodeClientIndex(bytes), index);
}

TEST(ClientIndexCodecTest, CountIsKeptWithinTheSlots) {
    const struct {
        std::int32_t stored;
        std::int32_t read;
    } cases[] = {{-1, 0}, {-2147483647 - 1, 0}, {0, 0}, {599, 599}, {600, 599}, {100000, 599}};
    for (const auto& c : cases) {
        Image image(20416);
        image.Int(4, c.stored);
        EXPECT_EQ(DecodeClientIndex(image.bytes()).count, c.read) << c.stored;
    }
}

TEST(ClientIndexCodecTest, ShortAndEmptyInputs) {
    EXPECT_EQ(DecodeClientIndex(""), ClientIndex{});
    Image image(20416);
    image.Int(4, 1).Text(16 + 34, "Kept").Text(16 + 34 + 25, "KEPTSTEM");
    // The cut falls two bytes into slot 1's stem, so "KEPTSTEM" reads as "KE".
    const ClientIndex index =
        DecodeClientIndex(std::string_view(image.bytes()).substr(0, 16 + 34 + 27));
    EXPECT_EQ(index.count, 1);
    EXPECT_EQ(index.entries[1].surname, "Kept");
    EXPECT_EQ(index.entries[1].stem, "KE");
    EXPECT_EQ(index.entries[2], ClientIndexEntry{});
}

}  // namespace
}  // namespace pawlodge
