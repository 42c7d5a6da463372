// The byte layouts of "NESTAB.DAT", "NESTAB.XAT" and "EURORATE.XCH", their
// codecs and their files.

#include "store/establishment.h"
#include "store/byte_codec.h"
#include "store/data_folder.h"

namespace pawlodge {

namespace {

using E = EstablishmentRecord;

// The record is nothing but its equal fields, 20 * 81 = 1620, which lets the codec find a field by
// multiplying its number instead of keeping a table of offsets.
static_assert(E::kSize == E::kFields * E::kFieldSize);

// Extra: bytes 4..8499 are reserved and zero.
constexpr std::size_t kNameColourIndexAt = 0;

// A 4-byte float followed by a 4-byte integer; the check below holds their sum to the file's 8
// bytes.
constexpr std::size_t kEuroInPenceAt = 0;
constexpr std::size_t kShowEurosAt = 4;
static_assert(EuroRate::kSize == kShowEurosAt + 4);

// Field k of a record, const or not; nullptr for the reserved field and k out of range.
template <typename Record>
auto FieldOf(Record& r, int k) -> decltype(&r.establishmentName) {
    // The numbers are positions in the file, not just labels: swapping two cases would swap two
    // texts in every file already saved. The return type follows the record, so a const record
    // gives pointers to const strings and one switch serves both overloads below.
    switch (k) {
        case 0:
            return &r.establishmentName;
        case 1:
            return &r.managerName;
        case 2:
            return &r.addressLine1;
        case 3:
            return &r.addressLine2;
        case 4:
            return &r.addressLine3;
        case 5:
            return &r.addressLine4;
        case 6:
            return &r.telephone;
        case 7:
            return &r.fax;
        case 8:
            return &r.email;
        case 9:
            return &r.vaccinationYears;
        case 10:
            return &r.arrivalFootLine1;
        case 11:
            return &r.arrivalFootLine2;
        case 12:
            return &r.arrivalFootLine3;
        case 13:
            return &r.accountNames;
        case 14:
            return &r.managerTextSize;
        case 15:
            return &r.chequesPayableTo;
        case 16:
            return &r.chequesColour;
        // Number 17 is passed over and falls to the default, so the numbering after it still
        // matches the file.
        case 18:
            return &r.colourSheets;
        case 19:
            return &r.nameOnSheets;
        default:
            return nullptr;
    }
}

}  // namespace

// The pointer leads into the record itself, so writing through it changes the record, and it must
// not be used after the record is gone.
std::string* EstablishmentField(EstablishmentRecord& record, int k) {
    return FieldOf(record, k);
}

const std::string* EstablishmentField(const EstablishmentRecord& record, int k) {
    return FieldOf(record, k);
}

std::string EncodeEstablishmentRecord(const EstablishmentRecord& record) {
    ByteWriter w(E::kSize);
    for (int k = 0; k < E::kFields; ++k) {
        // A null pointer marks the reserved field, which is skipped while k still counts it: field
        // 16 starts at 1296 and field 18 at 1458, leaving bytes 1377 to 1457 without a text.
        if (const std::string* field = EstablishmentField(record, k)) {
            w.Text(static_cast<std::size_t>(k) * E::kFieldSize, E::kFieldSize, *field);
        }
    }
    return std::move(w).bytes();
}

EstablishmentRecord DecodeEstablishmentRecord(std::string_view bytes) {
    const ByteReader in(bytes.substr(0, E::kSize));
    EstablishmentRecord record;
    for (int k = 0; k < E::kFields; ++k) {
        // The record is not const here, so the overload giving a writable pointer is chosen and
        // the text is read straight into its member. Bytes found in the reserved field are not
        // kept, so a later save does not carry them back.
        if (std::string* field = EstablishmentField(record, k)) {
            in.Text(static_cast<std::size_t>(k) * E::kFieldSize, E::kFieldSize, *field);
        }
    }
    return record;
}

std::string EncodeEstablishmentExtra(const EstablishmentExtra& extra) {
    // The writer is made for all 8500 bytes although one integer is set, so that the file keeps
    // its full length.
    ByteWriter w(EstablishmentExtra::kSize);
    w.Int32(kNameColourIndexAt, extra.nameColourIndex);
    return std::move(w).bytes();
}

EstablishmentExtra DecodeEstablishmentExtra(std::string_view bytes) {
    // Only the colour index is taken from the bytes; its range of 0 to 10 is not checked here.
    const ByteReader in(bytes.substr(0, EstablishmentExtra::kSize));
    EstablishmentExtra extra;
    in.Int32(kNameColourIndexAt, extra.nameColourIndex);
    return extra;
}

std::string EncodeEuroRate(const EuroRate& rate) {
    ByteWriter w(EuroRate::kSize);
    // The rate is stored in pence, so a euro worth 62.5p is written as 62.5 and not as 0.625.
    w.Float(kEuroInPenceAt, rate.euroInPence);
    w.Int32(kShowEurosAt, rate.showEuros);
    return std::move(w).bytes();
}

EuroRate DecodeEuroRate(std::string_view bytes) {
    const ByteReader in(bytes.substr(0, EuroRate::kSize));
    EuroRate rate;
    in.Float(kEuroInPenceAt, rate.euroInPence);
    // The flag is kept as the integer read, not reduced to 0 or 1, so it goes back to the file
    // unchanged.
    in.Int32(kShowEurosAt, rate.showEuros);
    return rate;
}

// The file's bytes and the decoder are handed to LoadedFrom together, which is why each decoder
// takes just a string_view and returns its record by value.
Loaded<EstablishmentRecord> LoadEstablishmentRecord(const FileSystem& files,
                                                    std::string_view dataDirectory) {
    return LoadedFrom<EstablishmentRecord>(
        ReadRecordFile(files, DataPath(dataDirectory, kEstablishmentFileName), E::kSize),
        DecodeEstablishmentRecord);
}

// All twenty fields are written on each save, so the record passed must be complete; a field left
// empty replaces the text stored before.
WriteResult SaveEstablishmentRecord(FileSystem& files, std::string_view dataDirectory,
                                    const EstablishmentRecord& record) {
    return files.WriteFileAtomic(DataPath(dataDirectory, kEstablishmentFileName),
                                 EncodeEstablishmentRecord(record));
}

Loaded<EstablishmentExtra> LoadEstablishmentExtra(const FileSystem& files,
                                                  std::string_view dataDirectory) {
    return LoadedFrom<EstablishmentExtra>(
        ReadRecordFile(files, DataPath(dataDirectory, kEstablishmentExtraFileName),
                       EstablishmentExtra::kSize),
        DecodeEstablishmentExtra);
}

// The three settings files are saved separately, so one failed write leaves the other two as they
// were, and each result has to be looked at by itself.
WriteResult SaveEstablishmentExtra(FileSystem& files, std::string_view dataDirectory,
                                   const EstablishmentExtra& extra) {
    return files.WriteFileAtomic(DataPath(dataDirectory, kEstablishmentExtraFileName),
                                 EncodeEstablishmentExtra(extra));
}

Loaded<EuroRate> LoadEuroRate(const FileSystem& files, std::string_view dataDirectory) {
    return LoadedFrom<EuroRate>(
        ReadRecordFile(files, DataPath(dataDirectory, kEuroRateFileName), EuroRate::kSize),
        DecodeEuroRate);
}

// Rate and flag share one file, so turning the euro display on or off also writes the rate again.
WriteResult SaveEuroRate(FileSystem& files, std::string_view dataDirectory, const EuroRate& rate) {
    return files.WriteFileAtomic(DataPath(dataDirectory, kEuroRateFileName), EncodeEuroRate(rate));
}

}  // namespace pawlodge
