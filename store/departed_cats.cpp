// The byte layouts of the departed-cat file (".XC2") and the earlier
// notes (".XCT"), their codecs and their files.

#include "store/departed_cats.h"
#include "store/byte_codec.h"

namespace pawlodge {

namespace {

using D = DepartedCat;
using N = CatNoteRecord;

// Offsets of one DepartedCat record, each the previous offset plus the previous field's width: two
// 4-byte integers put the colour at 8, its 25 bytes put the name at 33, and so on until 352 + 25
// gives the record's 377 bytes. Changing a width means moving every later offset, and files
// already written would then be misread.
constexpr std::size_t kCatSexAt = 0;
constexpr std::size_t kSpareAt = 4;
constexpr std::size_t kColourAt = 8;
constexpr std::size_t kNameAt = 33;
constexpr std::size_t kBreedAt = 46;
constexpr std::size_t kNoteAt = 59;
constexpr std::size_t kSpareTextAt = 140;
constexpr std::size_t kBornTextAt = 221;
constexpr std::size_t kSpareText2At = 302;
constexpr std::size_t kSpareText3At = 327;
constexpr std::size_t kReasonAt = 352;
// The build stops when an offset and a width checked here disagree. The joins without a check
// follow the same sum: 33 + 13 = 46, 59 + 81 = 140 and 302 + 25 = 327.
static_assert(kNameAt == kColourAt + D::kColourSize);
static_assert(kNoteAt == kBreedAt + D::kBreedSize);
static_assert(kBornTextAt == kSpareTextAt + D::kSpareTextSize);
static_assert(kSpareText2At == kBornTextAt + D::kBornTextSize);
static_assert(kReasonAt == kSpareText3At + D::kSpareShortTextSize);
static_assert(D::kSize == kReasonAt + D::kReasonSize);

constexpr std::size_t kHeaderWordAt = 0;
constexpr std::size_t kSlotsAt = 4;
// Slots follow the 4-byte header word without gaps, 4 + 10 * 377 = 3774, so slot i starts at 4 +
// 377 * i and slot 9 at 3397.
static_assert(DepartedCatFile::kSize == kSlotsAt + DepartedCatFile::kSlots * D::kSize);

// The earlier notes have no spare integer after the sex code, so their colour starts at 4, not 8,
// and their note is 162 bytes wide, not 81. Fields with similar names therefore lie at different
// places, and these constants cannot stand in for the ones above.
constexpr std::size_t kNoteSexCodeAt = 0;
constexpr std::size_t kNoteColourAt = 4;
constexpr std::size_t kNoteNameAt = 29;
constexpr std::size_t kNoteBreedAt = 42;
constexpr std::size_t kNoteNoteAt = 55;
constexpr std::size_t kNoteDateOfBirthAt = 217;
constexpr std::size_t kNoteNotifiedValueAt = 242;
constexpr std::size_t kNoteNotifiedLabelAt = 267;
static_assert(kNoteNameAt == kNoteColourAt + N::kColourSize);
static_assert(kNoteDateOfBirthAt == kNoteNoteAt + N::kNoteSize);
static_assert(N::kSize == kNoteNotifiedLabelAt + N::kNotifiedLabelSize);

}  // namespace

// Each value goes to its own fixed offset, so the order of the calls does not matter, but every
// offset and width must match the one DecodeDepartedCat uses for the same field.
std::string EncodeDepartedCat(const DepartedCat& cat) {
    ByteWriter w(D::kSize);
    w.Int32(kCatSexAt, cat.catSex);
    w.Int32(kSpareAt, cat.spare);
    w.Text(kColourAt, D::kColourSize, cat.catColour);
    w.Text(kNameAt, D::kNameSize, cat.catName);
    w.Text(kBreedAt, D::kBreedSize, cat.catBreed);
    // The width passed is the whole 81-byte field; kNoteLimit (78) plays no part in the codec.
    w.Text(kNoteAt, D::kNoteSize, cat.note);
    w.Text(kSpareTextAt, D::kSpareTextSize, cat.spareText);
    w.Text(kBornTextAt, D::kBornTextSize, cat.bornText);
    w.Text(kSpareText2At, D::kSpareShortTextSize, cat.spareText2);
    w.Text(kSpareText3At, D::kSpareShortTextSize, cat.spareText3);
    w.Text(kReasonAt, D::kReasonSize, cat.reason);
    return std::move(w).bytes();
}

DepartedCat DecodeDepartedCat(std::string_view bytes) {
    // Taking the first 377 bytes works for a view of any length, even an empty one, and keeps the
    // reader from running into whatever follows the record.
    const ByteReader in(bytes.substr(0, D::kSize));
    DepartedCat cat;
    in.Int32(kCatSexAt, cat.catSex);
    in.Int32(kSpareAt, cat.spare);
    in.Text(kColourAt, D::kColourSize, cat.catColour);
    in.Text(kNameAt, D::kNameSize, cat.catName);
    in.Text(kBreedAt, D::kBreedSize, cat.catBreed);
    in.Text(kNoteAt, D::kNoteSize, cat.note);
    in.Text(kSpareTextAt, D::kSpareTextSize, cat.spareText);
    in.Text(kBornTextAt, D::kBornTextSize, cat.bornText);
    in.Text(kSpareText2At, D::kSpareShortTextSize, cat.spareText2);
    in.Text(kSpareText3At, D::kSpareShortTextSize, cat.spareText3);
    in.Text(kReasonAt, D::kReasonSize, cat.reason);
    return cat;
}

std::string EncodeDepartedCatFile(const DepartedCatFile& file) {
    ByteWriter w(DepartedCatFile::kSize);
    w.Int32(kHeaderWordAt, file.headerWord);
    for (std::size_t i = 0; i < DepartedCatFile::kSlots; ++i) {
        // Empty slots are written like the others, because a slot's place in the file is its
        // index; leaving one out would move the later departures.
        w.Record(kSlotsAt + i * D::kSize, EncodeDepartedCat(file.slots[i]));
    }
    return std::move(w).bytes();
}

DepartedCatFile DecodeDepartedCatFile(std::string_view bytes) {
    const ByteReader in(bytes.substr(0, DepartedCatFile::kSize));
    DepartedCatFile file;
    in.Int32(kHeaderWordAt, file.headerWord);
    for (std::size_t i = 0; i < DepartedCatFile::kSlots; ++i) {
        // A slot the bytes do not cover keeps its default, the empty slot with catSex -1, so a
        // file cut short still gives ten slots.
        if (in.Covers(kSlotsAt + i * D::kSize)) {
            file.slots[i] = DecodeDepartedCat(in.Slice(kSlotsAt + i * D::kSize, D::kSize));
        }
    }
    return file;
}

// The sex code is written as the number it is; it is not turned into a letter or checked here.
std::string EncodeCatNoteRecord(const CatNoteRecord& note) {
    ByteWriter w(N::kSize);
    w.Int32(kNoteSexCodeAt, note.sexCode);
    w.Text(kNoteColourAt, N::kColourSize, note.colour);
    w.Text(kNoteNameAt, N::kNameSize, note.name);
    w.Text(kNoteBreedAt, N::kBreedSize, note.breed);
    w.Text(kNoteNoteAt, N::kNoteSize, note.note);
    w.Text(kNoteDateOfBirthAt, N::kDateOfBirthSize, note.dateOfBirth);
    w.Text(kNoteNotifiedValueAt, N::kNotifiedValueSize, note.notifiedValue);
    w.Text(kNoteNotifiedLabelAt, N::kNotifiedLabelSize, note.notifiedLabel);
    return std::move(w).bytes();
}

CatNoteRecord DecodeCatNoteRecord(std::string_view bytes) {
    // As with a departed cat, only the first record's 292 bytes are looked at; DecodeCatNotes does
    // the stepping through a longer file.
    const ByteReader in(bytes.substr(0, N::kSize));
    CatNoteRecord note;
    in.Int32(kNoteSexCodeAt, note.sexCode);
    in.Text(kNoteColourAt, N::kColourSize, note.colour);
    in.Text(kNoteNameAt, N::kNameSize, note.name);
    in.Text(kNoteBreedAt, N::kBreedSize, note.breed);
    in.Text(kNoteNoteAt, N::kNoteSize, note.note);
    in.Text(kNoteDateOfBirthAt, N::kDateOfBirthSize, note.dateOfBirth);
    in.Text(kNoteNotifiedValueAt, N::kNotifiedValueSize, note.notifiedValue);
    in.Text(kNoteNotifiedLabelAt, N::kNotifiedLabelSize, note.notifiedLabel);
    return note;
}

std::vector<CatNoteRecord> DecodeCatNotes(std::string_view bytes) {
    std::vector<CatNoteRecord> notes;
    // The sum is compared with the size, rather than a record subtracted from it, because the
    // unsigned subtraction would wrap for a file under 292 bytes. A file of 600 bytes gives
    // records at 0 and 292; the next would end at 876, so the last 16 bytes are left.
    for (std::size_t at = 0; at + N::kSize <= bytes.size(); at += N::kSize) {
        notes.push_back(DecodeCatNoteRecord(bytes.substr(at, N::kSize)));
    }
    return notes;
}

Loaded<DepartedCatFile> LoadDepartedCatFile(const FileSystem& files, std::string_view dataDirectory,
                                            std::string_view stem) {
    return LoadedFrom<DepartedCatFile>(
        ReadClientFile(files, dataDirectory, stem, kDepartedCatFileExtension,
                       DepartedCatFile::kSize),
        DecodeDepartedCatFile);
}

// The whole file is encoded each time, so changing one slot means loading the file, altering the
// slot and saving all ten, which also carries the header word back as it was read.
WriteResult SaveDepartedCatFile(FileSystem& files, std::string_view dataDirectory,
                                std::string_view stem, const DepartedCatFile& file) {
    return WriteClientFile(files, dataDirectory, stem, kDepartedCatFileExtension,
                           EncodeDepartedCatFile(file));
}

Loaded<std::vector<CatNoteRecord>> LoadCatNotes(const FileSystem& files,
                                                std::string_view dataDirectory,
                                                std::string_view stem) {
    // The number of notes is not fixed, so no record size can serve as the size given to the read;
    // SIZE_MAX takes its place.
    return LoadedFrom<std::vector<CatNoteRecord>>(
        ReadClientFile(files, dataDirectory, stem, kCatNoteFileExtension, SIZE_MAX),
        DecodeCatNotes);
}

}  // namespace pawlodge
