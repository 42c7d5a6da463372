/*
 * Handles a client record in memory and moves it between memory and its file. A cat is spread over
 * nine parallel arrays, so clearing and compacting go through CatEntryAt and SetCatEntry, which
 * keep the values of one cat together. Loading and saving leave the file access to the shared read
 * and write helpers and the byte layout to the codec.
 */
#include <algorithm>

#include "store/client_record.h"

namespace pawlodge {

namespace {

bool ValidSlot(int slot) {
    return slot >= 0 && slot < kCatSlots;
}

}  // namespace

// Not the same as assigning ClientRecord{}: `mobile`, `inactive`, `reserved1`, `reserved2` and
// `reserved4` keep their values, while `reserved3` is set to 0.
void ClearClientRecord(ClientRecord& record) {
    for (int slot = 0; slot < kCatSlots; ++slot) {
        ClearCatEntry(record, slot);
    }
    for (auto& line : record.address) {
        line.clear();
    }
    for (auto& line : record.notes) {
        line.clear();
    }
    for (auto& group : record.favouriteFoods) {
        for (auto& food : group) {
            food.clear();
        }
    }
    for (auto& group : record.forbiddenFoods) {
        for (auto& food : group) {
            food.clear();
        }
    }
    record.style.clear();
    record.firstName.clear();
    record.stem.clear();
    record.surname.clear();
    record.vet.clear();
    record.telephone.clear();
    record.visitIn.clear();
    record.visitOut.clear();
    record.lastIn.clear();
    record.lastOut.clear();
    record.email.clear();
    record.knownRating = 0;
    record.reserved3 = 0;
    record.firstRegistered = 0;
}

// Returns a copy, so a change to it reaches the record only through SetCatEntry. A new per-cat
// array has to be added to both functions, or compaction would leave its values behind in the old
// slot.
CatEntry CatEntryAt(const ClientRecord& record, int slot) {
    if (!ValidSlot(slot)) {
        return {};
    }
    CatEntry cat;
    cat.catName = record.catName[slot];
    cat.catBreed = record.catBreed[slot];
    cat.catColour = record.catColour[slot];
    cat.catBirthYear = record.catBirthYear[slot];
    cat.catSex = record.catSex[slot];
    cat.catChipped = record.catChipped[slot];
    cat.catInsured = record.catInsured[slot];
    cat.catLastVac = record.catLastVac[slot];
    cat.catSpare = record.catSpare[slot];
    return cat;
}

void SetCatEntry(ClientRecord& record, int slot, const CatEntry& cat) {
    if (!ValidSlot(slot)) {
        return;
    }
    record.catName[slot] = cat.catName;
    record.catBreed[slot] = cat.catBreed;
    record.catColour[slot] = cat.catColour;
    record.catBirthYear[slot] = cat.catBirthYear;
    record.catSex[slot] = cat.catSex;
    record.catChipped[slot] = cat.catChipped;
    record.catInsured[slot] = cat.catInsured;
    record.catLastVac[slot] = cat.catLastVac;
    record.catSpare[slot] = cat.catSpare;
}

void ClearCatEntry(ClientRecord& record, int slot) {
    SetCatEntry(record, slot, CatEntry{});
}

// Gaps are skipped, not counted: names in slots 0 and 3 give 2. The result marks the end of the
// used slots only after CompactCatEntries.
int CatCount(const ClientRecord& record) {
    return static_cast<int>(std::count_if(record.catName.begin(), record.catName.end(),
                                          [](const std::string& name) { return !name.empty(); }));
}

// Walks downwards so that the slots above `s` are already closed up and one shift per empty slot
// is enough. With A in slot 0 and D in slot 3, s = 2 moves D to slot 2 and s = 1 moves it to slot
// 1. A slot without a name counts as empty, whatever its other fields hold.
void CompactCatEntries(ClientRecord& record) {
    constexpr int kLast = kCatSlots - 1;
    // The last slot has nothing above it to move down.
    for (int s = kLast - 1; s >= 0; --s) {
        if (!record.catName[s].empty()) {
            continue;
        }
        for (int t = s; t < kLast; ++t) {
            SetCatEntry(record, t, CatEntryAt(record, t + 1));
        }
        // The last slot has just been copied down; left filled, its cat would appear twice.
        ClearCatEntry(record, kLast);
    }
}

// Both spaces are put in even beside empty parts, so a cleared record gives two spaces, not an
// empty text.
std::string FullName(const ClientRecord& record) {
    return record.style + " " + record.firstName + " " + record.surname;
}

std::string MobileNumber(const ClientRecord& record) {
    return record.mobile.substr(0, record.mobile.find("::"));
}

bool NoteIsRed(const ClientRecord& record, int line) {
    if (line < 0 || line >= kNoteLines) {
        return false;
    }
    return record.notes[line].find(kRedNoteMarker) != std::string::npos;
}

// "#R# call vet" shows as "call vet", and "#R#call" as "call".
std::string NoteText(const ClientRecord& record, int line) {
    if (line < 0 || line >= kNoteLines) {
        return {};
    }
    const std::string& text = record.notes[line];
    if (!NoteIsRed(record, line)) {
        return text;
    }
    const std::size_t prefix = text.find(kRedNotePrefix);
    if (prefix != std::string::npos) {
        return text.substr(prefix + kRedNotePrefix.size());
    }
    // A red line holds at least the marker's three characters, so this start position cannot lie
    // past its end.
    return text.substr(kRedNoteMarker.size());
}

Loaded<ClientRecord> LoadClientRecord(const FileSystem& files, std::string_view dataDirectory,
                                      std::string_view stem) {
    return LoadedFrom<ClientRecord>(
        ReadClientFile(files, dataDirectory, stem, kClientRecordExtension, ClientRecord::kSize),
        DecodeClientRecord);
}

// The record is replaced whatever the status, so its earlier contents do not outlive a failed
// read.
ReadStatus LoadClientRecordInto(const FileSystem& files, std::string_view dataDirectory,
                                std::string_view stem, ClientRecord& record) {
    const ReadResult read =
        ReadClientFile(files, dataDirectory, stem, kClientRecordExtension, ClientRecord::kSize);
    DecodeClientRecordInto(read, record);
    return read.status;
}

void DecodeClientRecordInto(const ReadResult& read, ClientRecord& record) {
    if (read.ok()) {
        DecodeClientRecordInto(read.bytes, record);
    } else {
        record = ClientRecord{};
    }
}

// The file is named by the `stem` argument; `record.stem` is only stored inside it, and the two
// are not compared here.
WriteResult SaveClientRecord(FileSystem& files, std::string_view dataDirectory,
                             std::string_view stem, const ClientRecord& record) {
    return WriteClientFile(files, dataDirectory, stem, kClientRecordExtension,
                           EncodeClientRecord(record));
}

}  // namespace pawlodge
