// The departed-cat file and the earlier cat notes.

#include <gtest/gtest.h>

#include "memory_file_system.h"
#include "records_fixture.h"
#include "store/departed_cats.h"

namespace pawlodge {
namespace {

using testing::Brimful;
using testing::Image;
using testing::MemoryFileSystem;

constexpr std::string_view kData = "/cats/";

// Writes one 377-byte slot starting at base, so the same layout serves a lone record and a slot
// inside the file. The second integer at offset 4 and the spare texts are left out and stay zero,
// which is why ExpectDepartedCat looks for 0 and empty strings there.
void PutDepartedCat(Image& image, std::size_t base) {
    image.Int(base + 0, 4)
        .Text(base + 8, "Tortoiseshell")
        .Text(base + 33, "Tibbles")
        .Text(base + 46, "Persian")
        .Text(base + 59, "Went to live with a neighbour")
        .Text(base + 221, "Born 2003,   Departed 01/03/05,   age 2")
        .Text(base + 352, "Rehomed");
}

void ExpectDepartedCat(const DepartedCat& cat) {
    EXPECT_EQ(cat.catSex, 4);
    EXPECT_EQ(cat.spare, 0);
    EXPECT_EQ(cat.catColour, "Tortoiseshell");
    EXPECT_EQ(cat.catName, "Tibbles");
    EXPECT_EQ(cat.catBreed, "Persian");
    EXPECT_EQ(cat.note, "Went to live with a neighbour");
    EXPECT_EQ(cat.spareText, "");
    EXPECT_EQ(cat.bornText, "Born 2003,   Departed 01/03/05,   age 2");
    EXPECT_EQ(cat.spareText2, "");
    EXPECT_EQ(cat.spareText3, "");
    EXPECT_EQ(cat.reason, "Rehomed");
}

// The image of an empty slot: code -1, everything else zero.
void PutEmptySlot(Image& image, std::size_t base) {
    image.Int(base, -1);
}

TEST(RecordsDepartedCatsTest, DepartedCatFieldsSitAtTheirOffsets) {
    Image image(377);
    PutDepartedCat(image, 0);
    const DepartedCat cat = DecodeDepartedCat(image.bytes());
    ExpectDepartedCat(cat);
    EXPECT_EQ(EncodeDepartedCat(cat), image.bytes());
}

TEST(RecordsDepartedCatsTest, NewFileHasNineEmptySlotsBeforeTheNewest) {
    DepartedCatFile file;
    // The lambda is called on the spot, so the slot is decoded from a hand-built image and the
    // file test does not depend on the encoder for its input.
    file.slots[9] = DecodeDepartedCat([] {
        Image cat(377);
        PutDepartedCat(cat, 0);
        return cat.bytes();
    }());

    // The file is a 4-byte header word and ten slots of 377 bytes: 4 + 10 * 377 = 3774. Slot i
    // starts at 4 + 377 * i, so the last one, slot 9, starts at 3397.
    Image expected(3774);
    for (int i = 0; i < 9; ++i) {
        PutEmptySlot(expected, 4 + 377 * i);
    }
    PutDepartedCat(expected, 4 + 377 * 9);
    EXPECT_EQ(EncodeDepartedCatFile(file), expected.bytes());

    const DepartedCatFile back = DecodeDepartedCatFile(expected.bytes());
    EXPECT_EQ(back.headerWord, 0);
    EXPECT_EQ(back.slots[0], DepartedCat{});
    // Equality with a default record would also hold if the default code were 0, so the -1 that
    // marks an empty slot is checked by itself.
    EXPECT_EQ(back.slots[0].catSex, -1);
    ExpectDepartedCat(back.slots[9]);
}

TEST(RecordsDepartedCatsTest, HeaderWordIsKeptAndBrimfulSlotsSurvive) {
    DepartedCatFile file;
    file.headerWord = 31;
    for (int i = 0; i < 10; ++i) {
        DepartedCat& cat = file.slots[i];
        // Within a slot each text gets its own seed and so its own first letter, which makes
        // swapped fields show up. The lengths are the longest that fit, one less than the field:
        // 24 of 25, 12 of 13 and 80 of 81 bytes.
        cat.catSex = i;
        cat.spare = 100 + i;
        cat.catColour = Brimful(24, i);
        cat.catName = Brimful(12, i + 1);
        cat.catBreed = Brimful(12, i + 2);
        cat.note = Brimful(80, i + 3);
        cat.spareText = Brimful(80, i + 4);
        cat.bornText = Brimful(80, i + 5);
        cat.spareText2 = Brimful(24, i + 6);
        cat.spareText3 = Brimful(24, i + 7);
        cat.reason = Brimful(24, i + 8);
    }
    EXPECT_EQ(DecodeDepartedCatFile(EncodeDepartedCatFile(file)), file);
}

TEST(RecordsDepartedCatsTest, SlotsBeyondAShortFileAreEmpty) {
    Image image(3774);
    image.Int(0, 5);
    PutDepartedCat(image, 4);
    // The view ends after the header and slot 0, at byte 381. The cut matters: with the zero bytes
    // behind it, slot 1 would be read as a record with code 0 instead of staying at its default of
    // -1.
    const DepartedCatFile file =
        DecodeDepartedCatFile(std::string_view(image.bytes()).substr(0, 4 + 377));
    EXPECT_EQ(file.headerWord, 5);
    ExpectDepartedCat(file.slots[0]);
    EXPECT_EQ(file.slots[1].catSex, -1);
}

TEST(RecordsDepartedCatsTest, FileIsNamedAfterTheStem) {
    MemoryFileSystem files;
    const Loaded<DepartedCatFile> missing = LoadDepartedCatFile(files, kData, "SMITHJOA");
    EXPECT_FALSE(missing.ok());
    // A failed load still hands back a usable record, equal to a new file with empty slots.
    EXPECT_EQ(missing.record, DepartedCatFile{});

    DepartedCatFile file;
    file.slots[9].catName = "Tibbles";
    ASSERT_TRUE(SaveDepartedCatFile(files, kData, "SMITHJOA", file).ok);
    EXPECT_EQ(files.Bytes("/cats/SMITHJOA.XC2").size(), 3774u);
    EXPECT_EQ(LoadDepartedCatFile(files, kData, "SMITHJOA").record, file);
}

TEST(RecordsCatNotesTest, RecordsAreReadInOrderUntilTheEnd) {
    // A record takes 292 bytes, so the image has 684 bytes and the third record would start at
    // 584. Its code 4 is present there, yet the record must be dropped because just 100 of its
    // bytes exist.
    Image image(2 * 292 + 100);  // two records and a part of a third
    image.Int(0, 2)
        .Text(4, "Black")
        .Text(29, "Sooty")
        .Text(42, "Moggy")
        .Text(55, "Likes the top shelf")
        .Text(217, "1998")
        .Text(242, "Yes")
        .Text(267, "Vet")
        .Int(292, 3)
        .Text(292 + 29, "Ginger")
        .Int(584, 4);
    const std::vector<CatNoteRecord> notes = DecodeCatNotes(image.bytes());
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].sexCode, 2);
    EXPECT_EQ(notes[0].colour, "Black");
    EXPECT_EQ(notes[0].name, "Sooty");
    EXPECT_EQ(notes[0].breed, "Moggy");
    EXPECT_EQ(notes[0].note, "Likes the top shelf");
    EXPECT_EQ(notes[0].dateOfBirth, "1998");
    EXPECT_EQ(notes[0].notifiedValue, "Yes");
    EXPECT_EQ(notes[0].notifiedLabel, "Vet");
    EXPECT_EQ(notes[1].sexCode, 3);
    EXPECT_EQ(notes[1].name, "Ginger");
    EXPECT_EQ(EncodeCatNoteRecord(notes[0]), image.bytes().substr(0, 292));

    MemoryFileSystem files;
    // The bytes go straight into the file map, so the load is tested against the hand-built image
    // and not against something the codec wrote.
    files.files["/cats/SMITHJOA.XCT"] = image.bytes();
    EXPECT_EQ(LoadCatNotes(files, kData, "SMITHJOA").record, notes);
    EXPECT_TRUE(LoadCatNotes(files, kData, "NOBODY01").record.empty());
}

TEST(RecordsCatNotesTest, BrimfulNoteSurvivesARoundTrip) {
    CatNoteRecord note;
    note.sexCode = -7;
    note.colour = Brimful(24, 1);
    note.name = Brimful(12, 2);
    note.breed = Brimful(12, 3);
    // The note field runs from offset 55 to 217, which is 162 bytes, so 161 characters fill it and
    // leave one for the terminator.
    note.note = Brimful(161, 4);
    note.dateOfBirth = Brimful(24, 5);
    note.notifiedValue = Brimful(24, 6);
    note.notifiedLabel = Brimful(24, 7);
    EXPECT_EQ(DecodeCatNoteRecord(EncodeCatNoteRecord(note)), note);
}

}  // namespace
}  // namespace pawlodge
