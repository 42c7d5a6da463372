// The byte layout of the client record file and its one codec.

#include "store/byte_codec.h"
#include "store/client_record.h"
#include "store/client_record_layout.h"

namespace pawlodge {

namespace {

using R = ClientRecord;
using namespace client_record_layout;

// Unsigned copies of the counts, so the loops and offset sums below stay in std::size_t.
constexpr std::size_t kSlots = kCatSlots;
// 18 texts in each food list, 18 * 25 = 450 bytes.
constexpr std::size_t kFoods = kFoodGroups * kFoodsPerGroup;

// Each assertion ties an offset to the end of the field before it, so a gap or overlap stops the
// build. Resizing or inserting a field means moving every later offset; here six spare texts of 5
// bytes put the stem at 30.
static_assert(kStemAt == kCatSpareAt + kSlots * R::kCatSpareSize);
static_assert(kStyleAt == kStemAt + R::kStemSize);
static_assert(kFirstNameAt == kStyleAt + R::kStyleSize);
static_assert(kAddressAt == kFirstNameAt + R::kFirstNameSize);
static_assert(kCatColourAt == kAddressAt + kAddressLines * R::kAddressSize);
// Six colours of 25 bytes: 221 + 150 = 371.
static_assert(kTelephoneAt == kCatColourAt + kSlots * R::kCatColourSize);
static_assert(kVetAt == kTelephoneAt + R::kTelephoneSize);
static_assert(kSurnameAt == kVetAt + R::kVetSize);
static_assert(kReserved1At == kSurnameAt + R::kSurnameSize);
static_assert(kCatNameAt == kReserved1At + R::kReserved1Size);
static_assert(kCatBreedAt == kCatNameAt + kSlots * R::kCatNameSize);
static_assert(kVisitInAt == kCatBreedAt + kSlots * R::kCatBreedSize);
static_assert(kVisitOutAt == kVisitInAt + R::kVisitDateSize);
static_assert(kLastInAt == kVisitOutAt + R::kVisitDateSize);
static_assert(kLastOutAt == kLastInAt + R::kVisitDateSize);
static_assert(kNotesAt == kLastOutAt + R::kVisitDateSize);
// Four note lines of 81 bytes: 804 + 324 = 1128.
static_assert(kEmailAt == kNotesAt + kNoteLines * R::kNoteSize);
static_assert(kMobileAt == kEmailAt + R::kEmailSize);
static_assert(kReserved2At == kMobileAt + R::kMobileSize);
static_assert(kCatBirthYearAt == kReserved2At + R::kReserved2Size);
// The numbers take 4 bytes each and start at 1695, which is not a multiple of 4. They have to be
// reached through the byte codec, not by laying a plain struct over the image.
static_assert(kCatSexAt == kCatBirthYearAt + kSlots * 4);
static_assert(kCatChippedAt == kCatSexAt + kSlots * 4);
static_assert(kReserved3At == kCatChippedAt + kSlots * 4);
static_assert(kInactiveAt == kReserved3At + 4);
static_assert(kReserved4At == kInactiveAt + 4);
// The 8 has to match the length of `reserved4` in the record, since the codec loops run over that
// array's own size.
static_assert(kCatLastVacAt == kReserved4At + 8 * 4);
static_assert(kFirstRegisteredAt == kCatLastVacAt + kSlots * 4);
static_assert(kKnownRatingAt == kFirstRegisteredAt + 4);
static_assert(kCatInsuredAt == kKnownRatingAt + 4);
static_assert(kFavouriteFoodsAt == kCatInsuredAt + kSlots * 4);
static_assert(kForbiddenFoodsAt == kFavouriteFoodsAt + kFoods * R::kFoodSize);
// Closes the chain: 2313 + 450 = 2763, the size of the whole image.
static_assert(R::kSize == kForbiddenFoodsAt + kFoods * R::kFoodSize);

}  // namespace

// Each call writes at its own absolute offset, so the order of the calls is free and need not
// follow the file. What counts is that DecodeFields uses the same offset, size and kind of access
// for every field.
std::string EncodeClientRecord(const ClientRecord& r) {
    ByteWriter w(R::kSize);
    // The file keeps each per-cat field as a run of six, not one block per cat, so one pass here
    // writes into nine separate areas. The name of slot 2 goes to 596 + 2 * 13 = 622.
    for (std::size_t i = 0; i < kSlots; ++i) {
        w.Text(kCatSpareAt + i * R::kCatSpareSize, R::kCatSpareSize, r.catSpare[i]);
        w.Text(kCatColourAt + i * R::kCatColourSize, R::kCatColourSize, r.catColour[i]);
        w.Text(kCatNameAt + i * R::kCatNameSize, R::kCatNameSize, r.catName[i]);
        w.Text(kCatBreedAt + i * R::kCatBreedSize, R::kCatBreedSize, r.catBreed[i]);
        // Numbers step by 4 bytes: the birth year of slot 5 lies at 1695 + 20 = 1715 and ends just
        // before `catSex` at 1719.
        w.Int32(kCatBirthYearAt + i * 4, r.catBirthYear[i]);
        w.Int32(kCatSexAt + i * 4, r.catSex[i]);
        w.Int32(kCatChippedAt + i * 4, r.catChipped[i]);
        w.Int32(kCatLastVacAt + i * 4, r.catLastVac[i]);
        w.Int32(kCatInsuredAt + i * 4, r.catInsured[i]);
    }
    w.Text(kStemAt, R::kStemSize, r.stem);
    w.Text(kStyleAt, R::kStyleSize, r.style);
    w.Text(kFirstNameAt, R::kFirstNameSize, r.firstName);
    for (std::size_t i = 0; i < kAddressLines; ++i) {
        w.Text(kAddressAt + i * R::kAddressSize, R::kAddressSize, r.address[i]);
    }
    w.Text(kTelephoneAt, R::kTelephoneSize, r.telephone);
    w.Text(kVetAt, R::kVetSize, r.vet);
    w.Text(kSurnameAt, R::kSurnameSize, r.surname);
    // Raw bytes rather than text, so that whatever was read from the file goes back unchanged; a
    // record made in memory has an empty text here, which stands for zeros.
    w.Bytes(kReserved1At, R::kReserved1Size, r.reserved1);
    w.Text(kVisitInAt, R::kVisitDateSize, r.visitIn);
    w.Text(kVisitOutAt, R::kVisitDateSize, r.visitOut);
    w.Text(kLastInAt, R::kVisitDateSize, r.lastIn);
    w.Text(kLastOutAt, R::kVisitDateSize, r.lastOut);
    for (std::size_t i = 0; i < kNoteLines; ++i) {
        w.Text(kNotesAt + i * R::kNoteSize, R::kNoteSize, r.notes[i]);
    }
    w.Text(kEmailAt, R::kEmailSize, r.email);
    w.Text(kMobileAt, R::kMobileSize, r.mobile);
    w.Bytes(kReserved2At, R::kReserved2Size, r.reserved2);
    w.Int32(kReserved3At, r.reserved3);
    w.Int32(kInactiveAt, r.inactive);
    // Kept through a load and save like the other reserved areas, though nothing in the codec
    // interprets the values.
    for (std::size_t i = 0; i < r.reserved4.size(); ++i) {
        w.Int32(kReserved4At + i * 4, r.reserved4[i]);
    }
    w.Int32(kFirstRegisteredAt, r.firstRegistered);
    w.Int32(kKnownRatingAt, r.knownRating);
    // All six groups are written, although only the first is edited, so the contents of the others
    // are not lost on saving.
    for (std::size_t g = 0; g < kFoodGroups; ++g) {
        for (std::size_t e = 0; e < kFoodsPerGroup; ++e) {
            // Groups follow one another with their three foods side by side. Group 2, food 1 lies
            // (2 * 3 + 1) * 25 = 175 bytes in, at 2038 among the favourites and 2488 among the
            // forbidden. Both lists have the same shape, so one distance serves both.
            const std::size_t at = (g * kFoodsPerGroup + e) * R::kFoodSize;
            w.Text(kFavouriteFoodsAt + at, R::kFoodSize, r.favouriteFoods[g][e]);
            w.Text(kForbiddenFoodsAt + at, R::kFoodSize, r.forbiddenFoods[g][e]);
        }
    }
    return std::move(w).bytes();
}

namespace {

// Every field of the record from an image of the full size, or the fields an
// image of fewer bytes holds (the rest left as they are).
void DecodeFields(const ByteReader& in, ClientRecord& r) {
    // Mirrors the loop of EncodeClientRecord; a field changed in one has to change in the other.
    for (std::size_t i = 0; i < kSlots; ++i) {
        in.Text(kCatSpareAt + i * R::kCatSpareSize, R::kCatSpareSize, r.catSpare[i]);
        in.Text(kCatColourAt + i * R::kCatColourSize, R::kCatColourSize, r.catColour[i]);
        in.Text(kCatNameAt + i * R::kCatNameSize, R::kCatNameSize, r.catName[i]);
        in.Text(kCatBreedAt + i * R::kCatBreedSize, R::kCatBreedSize, r.catBreed[i]);
        in.Int32(kCatBirthYearAt + i * 4, r.catBirthYear[i]);
        // Numbers are taken as stored, with no check against the ranges given in the record.
        in.Int32(kCatSexAt + i * 4, r.catSex[i]);
        in.Int32(kCatChippedAt + i * 4, r.catChipped[i]);
        in.Int32(kCatLastVacAt + i * 4, r.catLastVac[i]);
        in.Int32(kCatInsuredAt + i * 4, r.catInsured[i]);
    }
    in.Text(kStemAt, R::kStemSize, r.stem);
    in.Text(kStyleAt, R::kStyleSize, r.style);
    in.Text(kFirstNameAt, R::kFirstNameSize, r.firstName);
    for (std::size_t i = 0; i < kAddressLines; ++i) {
        in.Text(kAddressAt + i * R::kAddressSize, R::kAddressSize, r.address[i]);
    }
    in.Text(kTelephoneAt, R::kTelephoneSize, r.telephone);
    in.Text(kVetAt, R::kVetSize, r.vet);
    in.Text(kSurnameAt, R::kSurnameSize, r.surname);
    // Read as raw bytes to match the encoder, so the area can be written back as it was.
    in.Bytes(kReserved1At, R::kReserved1Size, r.reserved1);
    in.Text(kVisitInAt, R::kVisitDateSize, r.visitIn);
    in.Text(kVisitOutAt, R::kVisitDateSize, r.visitOut);
    in.Text(kLastInAt, R::kVisitDateSize, r.lastIn);
    in.Text(kLastOutAt, R::kVisitDateSize, r.lastOut);
    for (std::size_t i = 0; i < kNoteLines; ++i) {
        in.Text(kNotesAt + i * R::kNoteSize, R::kNoteSize, r.notes[i]);
    }
    in.Text(kEmailAt, R::kEmailSize, r.email);
    in.Text(kMobileAt, R::kMobileSize, r.mobile);
    in.Bytes(kReserved2At, R::kReserved2Size, r.reserved2);
    in.Int32(kReserved3At, r.reserved3);
    in.Int32(kInactiveAt, r.inactive);
    for (std::size_t i = 0; i < r.reserved4.size(); ++i) {
        in.Int32(kReserved4At + i * 4, r.reserved4[i]);
    }
    in.Int32(kFirstRegisteredAt, r.firstRegistered);
    in.Int32(kKnownRatingAt, r.knownRating);
    for (std::size_t g = 0; g < kFoodGroups; ++g) {
        for (std::size_t e = 0; e < kFoodsPerGroup; ++e) {
            // The same distance as in the encoder, again shared by both lists.
            const std::size_t at = (g * kFoodsPerGroup + e) * R::kFoodSize;
            in.Text(kFavouriteFoodsAt + at, R::kFoodSize, r.favouriteFoods[g][e]);
            in.Text(kForbiddenFoodsAt + at, R::kFoodSize, r.forbiddenFoods[g][e]);
        }
    }
}

}  // namespace

// Starts from a new record because DecodeFields leaves alone what a short input does not reach;
// those fields then keep their empty or 0 defaults.
ClientRecord DecodeClientRecord(std::string_view bytes) {
    ClientRecord r;
    DecodeFields(ByteReader(bytes.substr(0, R::kSize)), r);
    return r;
}

// Decoding a short input straight into `record` would let the previous client show through: 1000
// bytes end inside the notes, so the old email at 1128 would remain. Such input therefore goes
// through a new record first.
void DecodeClientRecordInto(std::string_view bytes, ClientRecord& record) {
    if (bytes.size() < R::kSize) {
        record = DecodeClientRecord(bytes);  // the fields past the end are cleared ones
        return;
    }
    // With a full image every field is overwritten, so the record needs no clearing first and its
    // strings can reuse their buffers.
    DecodeFields(ByteReader(bytes.substr(0, R::kSize)), record);
}

}  // namespace pawlodge
