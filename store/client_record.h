#pragma once
// The record of one client (stem + ".DAT", 2763 bytes): owner, vet, notes,
// visit dates and six cat slots held as per-cat arrays.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "store/record_file.h"
#include "ui/file_system.h"

namespace pawlodge {

inline constexpr std::string_view kClientRecordExtension = "DAT";

inline constexpr int kCatSlots = 6;
inline constexpr int kNoteLines = 4;
inline constexpr int kAddressLines = 4;
inline constexpr int kFoodGroups = 6;  // only group 0 is edited and shown
inline constexpr int kFoodsPerGroup = 3;

// One cat slot seen across the per-cat arrays of the record.
struct CatEntry {
    std::string catName;
    std::string catBreed;
    std::string catColour;
    std::int32_t catBirthYear = 0;  // 0 = not given
    std::int32_t catSex = 0;        // 0 none, 1 "M", 2 "F", 3 "m", 4 "f"
    std::int32_t catChipped = 0;    // 0 not stated, 1 "C-", 2 "C+"
    std::int32_t catInsured = 0;    // 0 not stated, 1 "I-", 2 "I+"
    std::int32_t catLastVac = 0;    // DateValue of the month's first day; 0 = none
    std::string catSpare;

    friend bool operator==(const CatEntry&, const CatEntry&) = default;
};

struct ClientRecord {
    static constexpr std::size_t kSize = 2763;
    // Byte sizes of the text fields (a field holds one character less).
    static constexpr std::size_t kCatSpareSize = 5;
    static constexpr std::size_t kStemSize = 9;
    static constexpr std::size_t kStyleSize = 9;
    static constexpr std::size_t kFirstNameSize = 25;
    static constexpr std::size_t kAddressSize = 37;
    static constexpr std::size_t kCatColourSize = 25;
    static constexpr std::size_t kTelephoneSize = 25;
    static constexpr std::size_t kVetSize = 25;
    static constexpr std::size_t kSurnameSize = 25;
    static constexpr std::size_t kReserved1Size = 6 * 25;
    static constexpr std::size_t kCatNameSize = 13;
    static constexpr std::size_t kCatBreedSize = 13;
    static constexpr std::size_t kVisitDateSize = 13;  // visitIn, visitOut, lastIn, lastOut
    static constexpr std::size_t kNoteSize = 81;
    static constexpr std::size_t kEmailSize = 81;
    static constexpr std::size_t kMobileSize = 81;
    static constexpr std::size_t kReserved2Size = 5 * 81;
    static constexpr std::size_t kFoodSize = 25;

    std::array<std::string, kCatSlots> catSpare{};
    std::string stem;
    std::string style;
    std::string firstName;
    std::array<std::string, kAddressLines> address{};
    std::array<std::string, kCatSlots> catColour{};
    std::string telephone;
    std::string vet;
    std::string surname;
    std::string reserved1;  // raw bytes kept as read (empty = zeros)
    std::array<std::string, kCatSlots> catName{};
    std::array<std::string, kCatSlots> catBreed{};
    std::string visitIn;
    std::string visitOut;
    std::string lastIn;
    std::string lastOut;
    std::array<std::string, kNoteLines> notes{};
    std::string email;
    std::string mobile;     // typed number followed by "::"
    std::string reserved2;  // raw bytes kept as read (empty = zeros)
    std::array<std::int32_t, kCatSlots> catBirthYear{};
    std::array<std::int32_t, kCatSlots> catSex{};
    std::array<std::int32_t, kCatSlots> catChipped{};
    std::int32_t reserved3 = 0;
    std::int32_t inactive = 0;
    std::array<std::int32_t, 8> reserved4{};
    std::array<std::int32_t, kCatSlots> catLastVac{};
    std::int32_t firstRegistered = 0;  // DateValue; 0 = not recorded
    std::int32_t knownRating = 0;      // 0..10
    std::array<std::int32_t, kCatSlots> catInsured{};
    std::array<std::array<std::string, kFoodsPerGroup>, kFoodGroups> favouriteFoods{};
    std::array<std::array<std::string, kFoodsPerGroup>, kFoodGroups> forbiddenFoods{};

    friend bool operator==(const ClientRecord&, const ClientRecord&) = default;
};

// The 2763 bytes of the record. Text longer than its field is cut to fit.
std::string EncodeClientRecord(const ClientRecord& record);
// A shorter input fills only the leading part of a cleared record; a longer
// one is read for its first 2763 bytes.
ClientRecord DecodeClientRecord(std::string_view bytes);
// The same into an existing record, every field of it replaced.
void DecodeClientRecordInto(std::string_view bytes, ClientRecord& record);
// What a read of a record file leaves in `record`: the decoded bytes when it
// read, else the cleared record.
void DecodeClientRecordInto(const ReadResult& read, ClientRecord& record);

// Empties every field a new client starts without; `mobile`, `inactive` and
// the reserved areas are left as they are.
void ClearClientRecord(ClientRecord& record);

// The client's record file; the cleared record when it cannot be read (or the
// stem cannot name a file).
Loaded<ClientRecord> LoadClientRecord(const FileSystem& files, std::string_view dataDirectory,
                                      std::string_view stem);
// The same into `record` (as `record = LoadClientRecord(...).record`), reusing
// the record's own text buffers.
ReadStatus LoadClientRecordInto(const FileSystem& files, std::string_view dataDirectory,
                                std::string_view stem, ClientRecord& record);
WriteResult SaveClientRecord(FileSystem& files, std::string_view dataDirectory,
                             std::string_view stem, const ClientRecord& record);

// Cat slot `slot` (0..5) as one entry; an empty entry for a slot out of range.
CatEntry CatEntryAt(const ClientRecord& record, int slot);
// Writes the entry into slot `slot`; a slot out of range changes nothing.
void SetCatEntry(ClientRecord& record, int slot, const CatEntry& cat);
// Empties slot `slot` (texts "", numbers 0).
void ClearCatEntry(ClientRecord& record, int slot);
// Number of slots whose `catName` is not empty.
int CatCount(const ClientRecord& record);

// Closes the gaps between cat slots in use: the cats keep their order and
// occupy slots 0..n-1. Food lists and reserved areas do not move.
void CompactCatEntries(ClientRecord& record);

// `mobile` before the first "::" (the whole text when there is none).
std::string MobileNumber(const ClientRecord& record);
// "style firstName surname", as every heading and page names the client.
std::string FullName(const ClientRecord& record);

inline constexpr std::string_view kRedNoteMarker = "#R#";
inline constexpr std::string_view kRedNotePrefix = "#R# ";
// True when note line `line` (0..3) contains "#R#".
bool NoteIsRed(const ClientRecord& record, int line);
// The shown text of note line `line`: for a red line the text after the first
// "#R# " (or from the fourth character on when there is no "#R# "); otherwise
// the whole line.
std::string NoteText(const ClientRecord& record, int line);

}  // namespace pawlodge
