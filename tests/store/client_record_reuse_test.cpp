// Reading a client's record into a record already filled gives exactly what a
// fresh read gives, whatever the record held before and whatever the file is.

#include <gtest/gtest.h>

#include "store/client_record.h"
#include "store/data_folder.h"
#include "tests/store/memory_file_system.h"

namespace pawlodge {
namespace {

constexpr const char* kFolder = "/data/";

// Fills fields from the start to the far end of the record, so leftovers show up. The mark tells
// the contents put in the files ("Tom") from those already in the reused record ("Bob").
ClientRecord FilledRecord(const std::string& mark) {
    ClientRecord record;
    record.stem = "FILLED01";
    record.surname = "Surname of " + mark;
    record.firstName = mark;
    record.mobile = "07700 900123::";
    record.inactive = 1;
    record.reserved1 = "kept reserved bytes";
    for (int slot = 0; slot < kCatSlots; ++slot) {
        record.catName[static_cast<std::size_t>(slot)] = mark + std::to_string(slot);
        record.catBirthYear[static_cast<std::size_t>(slot)] = 2000 + slot;
    }
    record.notes[3] = "a note line long enough not to fit in a short text's own room";
    record.favouriteFoods[5][2] = "Salmon";
    return record;
}

TEST(ClientRecordReuseTest, ReadingIntoAFilledRecordEqualsAFreshRead) {
    testing::MemoryFileSystem files;
    const std::string full = EncodeClientRecord(FilledRecord("Tom"));
    files.files[ClientPath(kFolder, "FULL0001", "DAT")] = full;
    // 700 bytes is only part of an encoded record, so the fields past the cut must be reset rather
    // than keep Bob's values.
    files.files[ClientPath(kFolder, "SHORT001", "DAT")] = full.substr(0, 700);
    files.files[ClientPath(kFolder, "EMPTY001", "DAT")] = "";
    files.unreadable.insert(ClientPath(kFolder, "BROKEN01", "DAT"));
    // The fake file system looks for the file before it checks `unreadable`; without this entry
    // the read would be Missing, not Failed.
    files.files[ClientPath(kFolder, "BROKEN01", "DAT")] = full;

    for (const char* stem : {"FULL0001", "SHORT001", "EMPTY001", "BROKEN01", "MISSING1", "../x"}) {
        SCOPED_TRACE(stem);
        const Loaded<ClientRecord> fresh = LoadClientRecord(files, kFolder, stem);
        // Refilled on each pass, so that every stem starts from a full record and not from the
        // result of the one before.
        ClientRecord reused = FilledRecord("Bob");
        EXPECT_EQ(LoadClientRecordInto(files, kFolder, stem, reused), fresh.status);
        EXPECT_EQ(reused, fresh.record);
    }
}

}  // namespace
}  // namespace pawlodge
