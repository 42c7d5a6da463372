#pragma once
// A client's departed cats (stem + ".XC2": DepartedCatFile, 3774 bytes) and
// earlier notes on cats (stem + ".XCT": CatNoteRecord of 292 bytes each,
// read only).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/record_file.h"
#include "ui/file_system.h"

namespace pawlodge {

inline constexpr std::string_view kDepartedCatFileExtension = "XC2";
inline constexpr std::string_view kCatNoteFileExtension = "XCT";

// One departed cat. The default is the empty slot (catSex -1).
struct DepartedCat {
    static constexpr std::size_t kSize = 377;
    static constexpr std::size_t kColourSize = 25;
    static constexpr std::size_t kNameSize = 13;
    static constexpr std::size_t kBreedSize = 13;
    static constexpr std::size_t kNoteSize = 81;  // at most 78 characters are kept
    static constexpr std::size_t kSpareTextSize = 81;
    static constexpr std::size_t kBornTextSize = 81;
    static constexpr std::size_t kSpareShortTextSize = 25;
    static constexpr std::size_t kReasonSize = 25;
    static constexpr std::size_t kNoteLimit = 78;

    std::int32_t catSex = -1;  // the cat's catSex code; -1 in an empty slot
    std::int32_t spare = 0;    // always 0
    std::string catColour;
    std::string catName;  // empty in an empty slot
    std::string catBreed;
    std::string note;
    std::string spareText;   // empty
    std::string bornText;    // "Born %d,   Departed %s,   age %d"
    std::string spareText2;  // empty
    std::string spareText3;  // empty
    std::string reason;      // "Lost", "" (death), "Rehomed" or "Unknown reason"

    friend bool operator==(const DepartedCat&, const DepartedCat&) = default;
};

// Ten slots, oldest first; the newest departure is slot 9.
struct DepartedCatFile {
    static constexpr std::size_t kSize = 3774;
    static constexpr int kSlots = 10;

    std::int32_t headerWord = 0;  // 0 in a new file, otherwise kept as read
    std::array<DepartedCat, kSlots> slots{};

    friend bool operator==(const DepartedCatFile&, const DepartedCatFile&) = default;
};

// One record of the earlier cat notes.
struct CatNoteRecord {
    static constexpr std::size_t kSize = 292;
    static constexpr std::size_t kColourSize = 25;
    static constexpr std::size_t kNameSize = 13;
    static constexpr std::size_t kBreedSize = 13;
    static constexpr std::size_t kNoteSize = 162;
    static constexpr std::size_t kDateOfBirthSize = 25;
    static constexpr std::size_t kNotifiedValueSize = 25;
    static constexpr std::size_t kNotifiedLabelSize = 25;

    std::int32_t sexCode = 0;  // 2 "m", 3 "F", 4 "f", anything else "M"
    std::string colour;
    std::string name;
    std::string breed;
    std::string note;
    std::string dateOfBirth;
    std::string notifiedValue;
    std::string notifiedLabel;

    friend bool operator==(const CatNoteRecord&, const CatNoteRecord&) = default;
};

std::string EncodeDepartedCat(const DepartedCat& cat);
DepartedCat DecodeDepartedCat(std::string_view bytes);
std::string EncodeDepartedCatFile(const DepartedCatFile& file);
DepartedCatFile DecodeDepartedCatFile(std::string_view bytes);
std::string EncodeCatNoteRecord(const CatNoteRecord& note);
CatNoteRecord DecodeCatNoteRecord(std::string_view bytes);
// Every whole 292-byte record of the file in order; a trailing part record is ignored.
std::vector<CatNoteRecord> DecodeCatNotes(std::string_view bytes);

// Ten empty slots (header word 0) when the file cannot be read.
Loaded<DepartedCatFile> LoadDepartedCatFile(const FileSystem& files, std::string_view dataDirectory,
                                            std::string_view stem);
WriteResult SaveDepartedCatFile(FileSystem& files, std::string_view dataDirectory,
                                std::string_view stem, const DepartedCatFile& file);
// No records when the file cannot be read.
Loaded<std::vector<CatNoteRecord>> LoadCatNotes(const FileSystem& files,
                                                std::string_view dataDirectory,
                                                std::string_view stem);

}  // namespace pawlodge
