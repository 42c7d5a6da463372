// The byte layouts of the account file (".ACR") and the current stay
// (".TXI"), their codecs and their files.

#include "store/account_records.h"
#include "store/account_record_layout.h"
#include "store/byte_codec.h"

namespace pawlodge {

namespace {

using A = AccountRecord;
using S = CurrentStay;
using namespace account_record_layout;

// These checks stop the build when a size and an offset no longer agree. Here six flags of four
// bytes lead from 44 to 68.
static_assert(kArrivalDateAt == kCatNotBoardedAt + A::kCats * 4);
static_assert(kDepartureDateAt == kArrivalDateAt + A::kDateSize);
// The second date size covers the reserved text at 168: 143 + 2 * 25 = 193.
static_assert(kBoardedCatNamesAt == kNewRateStartDateAt + 2 * A::kDateSize);
static_assert(kExtrasTextAt == kBoardedCatNamesAt + A::kCats * A::kBoardedCatNameSize);
// Four descriptions of 81 bytes: the discount text and the three reserved ones after it, 505 + 324
// = 829.
static_assert(kExtrasAmountAt == kDiscountTextAt + 4 * A::kDescriptionSize);
// Four bytes for the new rate itself and 16 for the reserved words at 877..892.
static_assert(kSavedAtAt == kNewRateAt + 4 + 16);
// The currency symbol is the last byte, which makes a record 906 bytes long.
static_assert(A::kSize == kCurrencySymbolAt + 1);

// AccountFile
static_assert(AccountFile::kSize == kSlotsAt + AccountFile::kSlots * A::kSize);

// CurrentStay; 262..585 reserved and empty, the word at 949 reserved and zero.
constexpr std::size_t kStayArrivalDateAt = 0;
// Offsets of the stay file. They are part of the format on disk: moving one makes stays already
// saved read wrongly.
constexpr std::size_t kStayDepartureDateAt = 25;
constexpr std::size_t kArrivalTimeAt = 50;
constexpr std::size_t kDepartureTimeAt = 75;
constexpr std::size_t kAlertTextAt = 100;
constexpr std::size_t kLabelNoteAt = 181;
constexpr std::size_t kLabelHeadingAt = 586;
constexpr std::size_t kReserved667At = 667;
constexpr std::size_t kArrivalWeekdayAt = 910;
constexpr std::size_t kDepartureWeekdayAt = 923;
constexpr std::size_t kCatPresentAt = 953;
constexpr std::size_t kStayLengthAt = 977;
constexpr std::size_t kCatAgeAt = 981;
constexpr std::size_t kReserved1005At = 1005;
constexpr std::size_t kOmitSheetAt = 1021;
constexpr std::size_t kReserved1033At = 1033;

static_assert(kLabelNoteAt == kAlertTextAt + S::kTextSize);
// The 4 * 81 bytes are the reserved stretch 262..585, which has no field in CurrentStay.
static_assert(kLabelHeadingAt == kLabelNoteAt + S::kTextSize + 4 * 81);
static_assert(kReserved667At == kLabelHeadingAt + S::kTextSize);
static_assert(kArrivalWeekdayAt == kReserved667At + S::kReserved667Size);
static_assert(kDepartureWeekdayAt == kArrivalWeekdayAt + S::kArrivalWeekdaySize);
// The extra 4 is the reserved word at 949, between the departure weekday and the flags of the cats
// present.
static_assert(kCatPresentAt == kDepartureWeekdayAt + S::kDepartureWeekdaySize + 4);
static_assert(kStayLengthAt == kCatPresentAt + S::kCats * 4);
// The ages start at 981, right after the four bytes of the stay length, and take 24 bytes.
static_assert(kReserved1005At == kCatAgeAt + S::kCats * 4);
static_assert(kOmitSheetAt == kReserved1005At + S::kReserved1005Size);
static_assert(kReserved1033At == kOmitSheetAt + S::kSheets * 4);
static_assert(S::kSize == kReserved1033At + S::kReserved1033Size);

}  // namespace

// Each value goes to its own offset, so the order of the calls does not matter. The reserved
// places of the record are not written here and have no field to come from. A field added here
// needs its offset in the layout header and its counterpart in DecodeAccountFields.
std::string EncodeAccountRecord(const AccountRecord& a) {
    ByteWriter w(A::kSize);
    w.Int32(kTotalDaysAt, a.totalDays);
    w.Int32(kAccountNumberAt, a.accountNumber);
    w.Int32(kCatsBoardedAt, a.catsBoarded);
    w.Int32(kOldRateDaysAt, a.oldRateDays);
    w.Int32(kNewRateDaysAt, a.newRateDays);
    w.Int32(kStandardExtraAppliedAt, a.standardExtraApplied);
    w.Int32(kOmitTopSheetAt, a.omitTopSheet);
    w.Int32(kOmitCopyAt, a.omitCopy);
    // One pass fills two separate arrays, flags four bytes apart and names 25 apart: for i = 2 the
    // flag goes to 52 and the name to 243.
    for (std::size_t i = 0; i < A::kCats; ++i) {
        w.Int32(kCatNotBoardedAt + i * 4, a.catNotBoarded[i]);
        w.Text(kBoardedCatNamesAt + i * A::kBoardedCatNameSize, A::kBoardedCatNameSize,
               a.boardedCatNames[i]);
    }
    w.Text(kArrivalDateAt, A::kDateSize, a.arrivalDate);
    w.Text(kDepartureDateAt, A::kDateSize, a.departureDate);
    w.Text(kOldRateEndDateAt, A::kDateSize, a.oldRateEndDate);
    w.Text(kNewRateStartDateAt, A::kDateSize, a.newRateStartDate);
    w.Text(kExtrasTextAt, A::kDescriptionSize, a.extrasText);
    w.Text(kCreditTextAt, A::kDescriptionSize, a.creditText);
    w.Text(kDiscountTextAt, A::kDescriptionSize, a.discountText);
    // The amounts lie four bytes apart, so each is kept as a 32-bit float and carries that
    // precision only.
    w.Float(kExtrasAmountAt, a.extrasAmount);
    w.Float(kDiscountPercentAt, a.discountPercent);
    w.Float(kDiscountAmountAt, a.discountAmount);
    w.Float(kBoardChargeAt, a.boardCharge);
    w.Float(kNetBoardAt, a.netBoard);
    w.Float(kFinalBalanceAt, a.finalBalance);
    w.Float(kCreditAmountAt, a.creditAmount);
    w.Float(kOldRateChargeAt, a.oldRateCharge);
    w.Float(kNewRateChargeAt, a.newRateCharge);
    w.Float(kEuroEquivalentAt, a.euroEquivalent);
    w.Float(kOldRateAt, a.oldRate);
    w.Float(kNewRateAt, a.newRate);
    w.Int32(kSavedAtAt, a.savedAt);
    w.Int32(kEuroPenceWholeAt, a.euroPenceWhole);
    w.Byte(kCurrencySymbolAt, a.currencySymbol);
    // The writer is finished with, so its bytes are asked for as from a temporary; `w` must not be
    // used after this.
    return std::move(w).bytes();
}

namespace {

// The fields of one account from its image (those past the end of a short
// image left as they are).
void DecodeAccountFields(const ByteReader& in, AccountRecord& a) {
    // Mirrors EncodeAccountRecord field by field, with the same offsets and sizes. Because missing
    // fields are left alone, `a` must come in with the values they should have, which for both
    // callers are those of a new record.
    in.Int32(kTotalDaysAt, a.totalDays);
    in.Int32(kAccountNumberAt, a.accountNumber);
    in.Int32(kCatsBoardedAt, a.catsBoarded);
    in.Int32(kOldRateDaysAt, a.oldRateDays);
    in.Int32(kNewRateDaysAt, a.newRateDays);
    in.Int32(kStandardExtraAppliedAt, a.standardExtraApplied);
    in.Int32(kOmitTopSheetAt, a.omitTopSheet);
    in.Int32(kOmitCopyAt, a.omitCopy);
    for (std::size_t i = 0; i < A::kCats; ++i) {
        in.Int32(kCatNotBoardedAt + i * 4, a.catNotBoarded[i]);
        in.Text(kBoardedCatNamesAt + i * A::kBoardedCatNameSize, A::kBoardedCatNameSize,
                a.boardedCatNames[i]);
    }
    in.Text(kArrivalDateAt, A::kDateSize, a.arrivalDate);
    in.Text(kDepartureDateAt, A::kDateSize, a.departureDate);
    in.Text(kOldRateEndDateAt, A::kDateSize, a.oldRateEndDate);
    in.Text(kNewRateStartDateAt, A::kDateSize, a.newRateStartDate);
    in.Text(kExtrasTextAt, A::kDescriptionSize, a.extrasText);
    in.Text(kCreditTextAt, A::kDescriptionSize, a.creditText);
    in.Text(kDiscountTextAt, A::kDescriptionSize, a.discountText);
    in.Float(kExtrasAmountAt, a.extrasAmount);
    in.Float(kDiscountPercentAt, a.discountPercent);
    in.Float(kDiscountAmountAt, a.discountAmount);
    in.Float(kBoardChargeAt, a.boardCharge);
    in.Float(kNetBoardAt, a.netBoard);
    in.Float(kFinalBalanceAt, a.finalBalance);
    in.Float(kCreditAmountAt, a.creditAmount);
    in.Float(kOldRateChargeAt, a.oldRateCharge);
    in.Float(kNewRateChargeAt, a.newRateCharge);
    in.Float(kEuroEquivalentAt, a.euroEquivalent);
    in.Float(kOldRateAt, a.oldRate);
    in.Float(kNewRateAt, a.newRate);
    in.Int32(kSavedAtAt, a.savedAt);
    in.Int32(kEuroPenceWholeAt, a.euroPenceWhole);
    in.Byte(kCurrencySymbolAt, a.currencySymbol);
}

}  // namespace

// Bytes beyond one record are cut off first, and an image that is too short leaves the remaining
// fields as a new AccountRecord has them. There is no sign to the caller that this happened.
AccountRecord DecodeAccountRecord(std::string_view bytes) {
    AccountRecord a;
    DecodeAccountFields(ByteReader(bytes.substr(0, A::kSize)), a);
    return a;
}

// Writes the header word and then all ten slots, used or not, so the file has one fixed size: 4 +
// 10 * 906 = 9064 bytes.
std::string EncodeAccountFile(const AccountFile& file) {
    ByteWriter w(AccountFile::kSize);
    w.Int32(kHeaderWordAt, file.headerWord);
    for (std::size_t i = 0; i < AccountFile::kSlots; ++i) {
        // Slots follow one another without gaps; the one at index 3 starts at 4 + 3 * 906 = 2722.
        w.Record(kSlotsAt + i * A::kSize, EncodeAccountRecord(file.slots[i]));
    }
    return std::move(w).bytes();
}

// Accepts a file of another length: the excess is ignored, and slots it does not reach stay as a
// new AccountFile has them.
AccountFile DecodeAccountFile(std::string_view bytes) {
    const ByteReader in(bytes.substr(0, AccountFile::kSize));
    AccountFile file;
    in.Int32(kHeaderWordAt, file.headerWord);
    for (std::size_t i = 0; i < AccountFile::kSlots; ++i) {
        // Tested before the slice is taken, for slots that start beyond the end of the file. One
        // that starts inside but is cut short is decoded as far as it goes.
        if (in.Covers(kSlotsAt + i * A::kSize)) {
            // Straight into the slot: ten accounts a file, a file for every client.
            DecodeAccountFields(ByteReader(in.Slice(kSlotsAt + i * A::kSize, A::kSize)),
                                file.slots[i]);
        }
    }
    return file;
}

// Reads ten numbers without decoding the accounts around them, for callers that need no more than
// that. The number of the slot at index 2 is at 4 + 2 * 906 + 4 = 1820; a number past the end of a
// short file stays 0.
std::array<std::int32_t, AccountFile::kSlots> AccountNumbersOf(std::string_view bytes) {
    const ByteReader in(bytes.substr(0, AccountFile::kSize));
    std::array<std::int32_t, AccountFile::kSlots> numbers{};
    for (std::size_t i = 0; i < AccountFile::kSlots; ++i) {
        in.Int32(kSlotsAt + i * A::kSize + kAccountNumberAt, numbers[i]);
    }
    return numbers;
}

// Fixed-size image of the stay, each field at its own offset as in the account record.
// DecodeCurrentStay has to be kept in step with it.
std::string EncodeCurrentStay(const CurrentStay& s) {
    ByteWriter w(S::kSize);
    w.Text(kStayArrivalDateAt, S::kDateSize, s.arrivalDate);
    w.Text(kStayDepartureDateAt, S::kDateSize, s.departureDate);
    w.Text(kArrivalTimeAt, S::kDateSize, s.arrivalTime);
    w.Text(kDepartureTimeAt, S::kDateSize, s.departureTime);
    w.Text(kAlertTextAt, S::kTextSize, s.alertText);
    w.Text(kLabelNoteAt, S::kTextSize, s.labelNote);
    w.Text(kLabelHeadingAt, S::kTextSize, s.labelHeading);
    // The bytes of the three reserved fields are written back as they were read, so a stay that is
    // loaded and saved keeps them. The stretch 262..585 and the word at 949 have no field and are
    // not carried over.
    w.Bytes(kReserved667At, S::kReserved667Size, s.reserved667);
    w.Text(kArrivalWeekdayAt, S::kArrivalWeekdaySize, s.arrivalWeekday);
    w.Text(kDepartureWeekdayAt, S::kDepartureWeekdaySize, s.departureWeekday);
    // The two arrays are filled together but are not neighbours in the file; the stay length lies
    // between them, at 977.
    for (std::size_t i = 0; i < S::kCats; ++i) {
        w.Int32(kCatPresentAt + i * 4, s.catPresent[i]);
        w.Int32(kCatAgeAt + i * 4, s.catAge[i]);
    }
    w.Int32(kStayLengthAt, s.stayLength);
    w.Bytes(kReserved1005At, S::kReserved1005Size, s.reserved1005);
    // One word for each of the three sheets, at 1021, 1025 and 1029; a value other than 0 leaves
    // that sheet out.
    for (std::size_t i = 0; i < S::kSheets; ++i) {
        w.Int32(kOmitSheetAt + i * 4, s.omitSheet[i]);
    }
    w.Bytes(kReserved1033At, S::kReserved1033Size, s.reserved1033);
    return std::move(w).bytes();
}

// Starts from a new CurrentStay and fills it from at most one image's worth of bytes, so an
// overlong file gives the same stay as its first part.
CurrentStay DecodeCurrentStay(std::string_view bytes) {
    const ByteReader in(bytes.substr(0, S::kSize));
    CurrentStay s;
    in.Text(kStayArrivalDateAt, S::kDateSize, s.arrivalDate);
    in.Text(kStayDepartureDateAt, S::kDateSize, s.departureDate);
    in.Text(kArrivalTimeAt, S::kDateSize, s.arrivalTime);
    in.Text(kDepartureTimeAt, S::kDateSize, s.departureTime);
    in.Text(kAlertTextAt, S::kTextSize, s.alertText);
    in.Text(kLabelNoteAt, S::kTextSize, s.labelNote);
    in.Text(kLabelHeadingAt, S::kTextSize, s.labelHeading);
    // Kept for the sake of EncodeCurrentStay, which writes these bytes out again; dropping the
    // read would lose them at the next save.
    in.Bytes(kReserved667At, S::kReserved667Size, s.reserved667);
    in.Text(kArrivalWeekdayAt, S::kArrivalWeekdaySize, s.arrivalWeekday);
    in.Text(kDepartureWeekdayAt, S::kDepartureWeekdaySize, s.departureWeekday);
    for (std::size_t i = 0; i < S::kCats; ++i) {
        in.Int32(kCatPresentAt + i * 4, s.catPresent[i]);
        in.Int32(kCatAgeAt + i * 4, s.catAge[i]);
    }
    in.Int32(kStayLengthAt, s.stayLength);
    in.Bytes(kReserved1005At, S::kReserved1005Size, s.reserved1005);
    for (std::size_t i = 0; i < S::kSheets; ++i) {
        in.Int32(kOmitSheetAt + i * 4, s.omitSheet[i]);
    }
    in.Bytes(kReserved1033At, S::kReserved1033Size, s.reserved1033);
    return s;
}

// Joins the client's stem with the account extension and hands what was read to DecodeAccountFile.
// The outcome of the reading comes back with the value in Loaded.
Loaded<AccountFile> LoadAccountFile(const FileSystem& files, std::string_view dataDirectory,
                                    std::string_view stem) {
    return LoadedFrom<AccountFile>(
        ReadClientFile(files, dataDirectory, stem, kAccountFileExtension, AccountFile::kSize),
        DecodeAccountFile);
}

// Writes the image of all ten accounts, not of one. To change a single account, load the file,
// alter its slot and save the whole, or the other slots go out as they stand in `file`.
WriteResult SaveAccountFile(FileSystem& files, std::string_view dataDirectory,
                            std::string_view stem, const AccountFile& file) {
    return WriteClientFile(files, dataDirectory, stem, kAccountFileExtension,
                           EncodeAccountFile(file));
}

// The same path as LoadAccountFile, with the stay's extension, size and decoder; these three have
// to be changed together.
Loaded<CurrentStay> LoadCurrentStay(const FileSystem& files, std::string_view dataDirectory,
                                    std::string_view stem) {
    return LoadedFrom<CurrentStay>(
        ReadClientFile(files, dataDirectory, stem, kCurrentStayExtension, S::kSize),
        DecodeCurrentStay);
}

// The result of the write is passed on as it is, so it is for the caller to notice a failure.
WriteResult SaveCurrentStay(FileSystem& files, std::string_view dataDirectory,
                            std::string_view stem, const CurrentStay& stay) {
    return WriteClientFile(files, dataDirectory, stem, kCurrentStayExtension,
                           EncodeCurrentStay(stay));
}

}  // namespace pawlodge
