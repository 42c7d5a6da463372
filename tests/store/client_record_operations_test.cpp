/*
 * Checks the in-memory edits of a client record and its trip to disk and back. The edit tests fill
 * a record, run one operation such as clearing or compacting, and compare the result with a record
 * built by hand. The file tests save and load through a MemoryFileSystem, whose public members are
 * set beforehand to stage missing, cut, unreadable or unwritable files. Each test builds its own
 * records and file system, so no state passes between them.
 */
#include <gtest/gtest.h>

#include "memory_file_system.h"
#include "store/client_record.h"

namespace pawlodge {
namespace {

using testing::MemoryFileSystem;

constexpr std::string_view kData = "/cats/";

// Derives the text columns from the name, so a column left behind or mixed up with another cat's
// shows in a comparison. Cat("Tom", 2001) has breed "Tom-b", spare "To" and last vaccination
// 20010.
CatEntry Cat(std::string name, int year) {
    CatEntry cat;
    cat.catName = name;
    cat.catBreed = name + "-b";
    cat.catColour = name + "-colour";
    cat.catSpare = name.substr(0, 2);
    cat.catBirthYear = year;
    cat.catSex = 3;
    cat.catChipped = 2;
    cat.catInsured = 1;
    cat.catLastVac = year * 10;
    return cat;
}

TEST(ClientRecordOperationsTest, ClearKeepsMobileInactiveAndReservedAreas) {
    ClientRecord r;
    SetCatEntry(r, 3, Cat("Tom", 2001));
    r.address[3] = "Town";
    r.notes[0] = "Note";
    r.favouriteFoods[4][2] = "Fish";
    r.forbiddenFoods[5][0] = "Pork";
    r.style = "Mr";
    r.firstName = "Ann";
    r.stem = "STEM0001";
    r.surname = "Lee";
    r.vet = "Vet";
    r.telephone = "123";
    r.visitIn = r.visitOut = r.lastIn = r.lastOut = "01/01/05";
    r.email = "a@b";
    r.knownRating = 5;
    // Unlike the other reserved fields set below, this one must be cleared: it is missing from the
    // expected record.
    r.reserved3 = 4;
    r.firstRegistered = 99;
    r.mobile = "0770::";
    r.inactive = 1;
    r.reserved1 = "r1";
    r.reserved2 = "r2";
    r.reserved4[0] = 8;

    ClearClientRecord(r);

    // Starting from a default record means that each field not copied here must be back at its
    // default after the clear.
    ClientRecord expected;
    expected.mobile = "0770::";
    expected.inactive = 1;
    expected.reserved1 = "r1";
    expected.reserved2 = "r2";
    expected.reserved4[0] = 8;
    EXPECT_EQ(r, expected);
}

TEST(ClientRecordOperationsTest, CompactionClosesGapsAndKeepsOrderAndFoods) {
    ClientRecord r;
    SetCatEntry(r, 0, Cat("Ada", 2000));
    SetCatEntry(r, 2, Cat("Bob", 2002));
    SetCatEntry(r, 5, Cat("Cy", 2005));
    // Foods are indexed apart from the cats. Bob moves from slot 2 to slot 1, yet this entry must
    // stay at index 2.
    r.favouriteFoods[2][1] = "Chicken";
    r.forbiddenFoods[5][2] = "Milk";
    r.reserved1 = "keep";
    const ClientRecord before = r;

    CompactCatEntries(r);

    EXPECT_EQ(CatEntryAt(r, 0), Cat("Ada", 2000));
    EXPECT_EQ(CatEntryAt(r, 1), Cat("Bob", 2002));
    EXPECT_EQ(CatEntryAt(r, 2), Cat("Cy", 2005));
    // The vacated slots must equal a default entry in full; an emptied name with a leftover breed
    // or year would fail.
    for (int slot = 3; slot < kCatSlots; ++slot) {
        EXPECT_EQ(CatEntryAt(r, slot), CatEntry{}) << "slot " << slot;
    }
    EXPECT_EQ(CatCount(r), 3);
    EXPECT_EQ(r.favouriteFoods, before.favouriteFoods);
    EXPECT_EQ(r.forbiddenFoods, before.forbiddenFoods);
    EXPECT_EQ(r.reserved1, "keep");
}

TEST(ClientRecordOperationsTest, CompactionMovesTheWholeSlotOfANamelessCatAway) {
    // A slot without a name counts as free even when other columns are set.
    ClientRecord r;
    // Only the name and the spare text are empty here; the breed is "-b", the colour "-colour" and
    // the year 1999.
    CatEntry ghost = Cat("", 1999);
    SetCatEntry(r, 0, ghost);
    SetCatEntry(r, 1, Cat("Dot", 2004));
    CompactCatEntries(r);
    EXPECT_EQ(CatEntryAt(r, 0), Cat("Dot", 2004));
    EXPECT_EQ(CatEntryAt(r, 1), CatEntry{});

    // With no free slot there is nothing to close up, so compaction must leave the record exactly
    // as it was.
    ClientRecord full;
    for (int slot = 0; slot < kCatSlots; ++slot) {
        SetCatEntry(full, slot, Cat("C" + std::to_string(slot), 2000 + slot));
    }
    ClientRecord same = full;
    CompactCatEntries(same);
    EXPECT_EQ(same, full);
}

TEST(ClientRecordOperationsTest, MobileNumberIsTheTextBeforeTheMarker) {
    // The first "::" ends the number, so "12::34::" gives "12", and text without a marker is
    // returned whole.
    const struct {
        const char* stored;
        const char* number;
    } cases[] = {
        {"07700 900123::", "07700 900123"},
        {"07700 900123", "07700 900123"},
        {"::", ""},
        {"", ""},
        {"12::34::", "12"},
    };
    for (const auto& c : cases) {
        ClientRecord r;
        r.mobile = c.stored;
        EXPECT_EQ(MobileNumber(r), c.number) << c.stored;
    }
}

TEST(ClientRecordOperationsTest, RedNoteMarkerDecidesColourAndShownText) {
    // "#R#" anywhere in the line makes it red, but the shown text is cut at "#R# " with its space.
    // Without that space the first three characters go, wherever the marker stands: "Shy #R#X"
    // loses "Shy" and keeps " #R#X".
    const struct {
        const char* line;
        bool red;
        const char* text;
    } cases[] = {
        {"#R# Bites when brushed", true, "Bites when brushed"},
        {"#R#Bites", true, "Bites"},  // no "#R# ": from the fourth character on
        {"Shy #R# Bites", true, "Bites"},
        {"Shy #R#X", true, " #R#X"},
        {"Plain note", false, "Plain note"},
        {"#R", false, "#R"},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        ClientRecord r;
        r.notes[2] = c.line;
        EXPECT_EQ(NoteIsRed(r, 2), c.red) << c.line;
        EXPECT_EQ(NoteText(r, 2), c.text) << c.line;
    }
    ClientRecord r;
    r.notes[0] = "#R# x";
    EXPECT_FALSE(NoteIsRed(r, -1));
    EXPECT_FALSE(NoteIsRed(r, 4));
    EXPECT_EQ(NoteText(r, 4), "");
}

TEST(ClientRecordOperationsTest, CatSlotsOutOfRangeAreIgnored) {
    ClientRecord r;
    // 6 and -1 are the nearest indexes outside the slots 0 to 5. Writing there must change
    // nothing, and reading gives a default entry.
    SetCatEntry(r, 6, Cat("Nope", 2000));
    SetCatEntry(r, -1, Cat("Nope", 2000));
    EXPECT_EQ(r, ClientRecord{});
    EXPECT_EQ(CatEntryAt(r, 6), CatEntry{});
}

TEST(ClientRecordOperationsTest, SavedRecordLoadsBackByStem) {
    MemoryFileSystem files;
    ClientRecord r;
    r.stem = "SMITHJOA";
    r.surname = "Smith";
    SetCatEntry(r, 0, Cat("Tibbles", 2003));
    r.mobile = "0770::";

    const WriteResult write = SaveClientRecord(files, kData, r.stem, r);
    ASSERT_TRUE(write.ok);
    EXPECT_EQ(write.path, "/cats/SMITHJOA.DAT");
    // The file has its full 2763 bytes although few fields are filled.
    EXPECT_EQ(files.Bytes("/cats/SMITHJOA.DAT").size(), 2763u);

    const Loaded<ClientRecord> loaded = LoadClientRecord(files, kData, "SMITHJOA");
    EXPECT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.record, r);
}

TEST(ClientRecordOperationsTest, RecordFileWithOtherLetterCaseIsFound) {
    MemoryFileSystem files;
    ClientRecord r;
    r.surname = "Jones";
    files.files["/cats/JONESBIL.dat"] = EncodeClientRecord(r);
    EXPECT_EQ(LoadClientRecord(files, kData, "JONESBIL").record.surname, "Jones");
}

TEST(ClientRecordOperationsTest, MissingOrShortFileGivesACleanRecord) {
    MemoryFileSystem files;
    const Loaded<ClientRecord> missing = LoadClientRecord(files, kData, "NOBODY01");
    EXPECT_EQ(missing.status, ReadStatus::Missing);
    EXPECT_EQ(missing.record, ClientRecord{});

    ClientRecord r;
    r.surname = "Short";
    r.mobile = "0770::";
    // The surname lies within the first 500 bytes and the mobile number beyond them, so one cut
    // shows both outcomes.
    files.files["/cats/SHORT001.DAT"] = EncodeClientRecord(r).substr(0, 500);
    const ClientRecord shortRecord = LoadClientRecord(files, kData, "SHORT001").record;
    EXPECT_EQ(shortRecord.surname, "Short");
    EXPECT_EQ(shortRecord.mobile, "") << "the part beyond the file is cleared";

    files.files["/cats/LOCKED01.DAT"] = EncodeClientRecord(r);
    // The file must also exist in `files`, or the read would report Missing instead of Failed.
    files.unreadable.insert("/cats/LOCKED01.DAT");
    const Loaded<ClientRecord> locked = LoadClientRecord(files, kData, "LOCKED01");
    EXPECT_EQ(locked.status, ReadStatus::Failed);
    EXPECT_EQ(locked.record, ClientRecord{});
}

TEST(ClientRecordOperationsTest, FailedSaveIsReported) {
    MemoryFileSystem files;
    files.failingWrites.insert("/cats/FULLDISK.DAT");
    const WriteResult write = SaveClientRecord(files, kData, "FULLDISK", ClientRecord{});
    EXPECT_FALSE(write.ok);
    EXPECT_FALSE(write.error.empty());
}

TEST(ClientRecordOperationsTest, StemThatWouldLeaveTheDataFolderIsRefused) {
    MemoryFileSystem files;
    // Plain joining of "/cats/", "../SECRET" and ".DAT" gives this very path, so Missing below
    // proves that the stem was refused and not merely that no file was there.
    files.files["/cats/../SECRET.DAT"] = EncodeClientRecord(ClientRecord{});
    for (const char* stem : {"../SECRET", "a/b", "a\\b", "", ".."}) {
        EXPECT_FALSE(SaveClientRecord(files, kData, stem, ClientRecord{}).ok) << stem;
        EXPECT_EQ(LoadClientRecord(files, kData, stem).status, ReadStatus::Missing) << stem;
    }
    // The count rises even for writes that fail, so zero means that no refused stem reached the
    // file system.
    EXPECT_EQ(files.writeCount, 0);
    EXPECT_TRUE(SaveClientRecord(files, kData, "O'NEILL.", ClientRecord{}).ok)
        << "ordinary punctuation from a surname is fine";
}

}  // namespace
}  // namespace pawlodge
