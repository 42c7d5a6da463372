// The byte layout of "NRATES.RTS", its codec and its file.

#include "store/rate_table.h"
#include "store/byte_codec.h"
#include "store/data_folder.h"

namespace pawlodge {

namespace {

using T = RateTable;

// These are byte offsets from the start of the record. The two rate arrays hold 4-byte floats, so
// the six present rates fill bytes 0..23 and the six previous ones 36..59, which ends right where
// the currency starts at 60.
constexpr std::size_t kPresentRatesAt = 0;
constexpr std::size_t kStandardExtraAmountAt = 24;
constexpr std::size_t kPreviousRatesAt = 36;  // 28..35 reserved, zero
constexpr std::size_t kCurrencyAt = 60;
constexpr std::size_t kChargePerDayAt = 64;
constexpr std::size_t kInactiveCountAt = 68;
constexpr std::size_t kStandardExtraNameAt = 76;  // 72..75 reserved, zero
constexpr std::size_t kInactiveSinceDateAt = 101;
constexpr std::size_t kRatesChangedAtAt = 344;  // 182..343 reserved, empty
constexpr std::size_t kAccountNoteAt = 352;     // 348..351 reserved, zero

// The assertions tie offsets to field sizes, so changing one without the other stops the build
// instead of shifting fields in files already written. Here 0 + 6 * 4 = 24.
static_assert(kStandardExtraAmountAt == kPresentRatesAt + T::kRates * 4);
static_assert(kInactiveSinceDateAt == kStandardExtraNameAt + T::kStandardExtraNameSize);
// Two more 81-byte stretches follow the inactive-since date: 101 + 81 + 162 = 344.
static_assert(kInactiveSinceDateAt + T::kInactiveSinceDateSize + 2 * 81 == kRatesChangedAtAt);
// The note is the last field: 352 + 121 = 473, the record size.
static_assert(T::kSize == kAccountNoteAt + T::kAccountNoteSize);

}  // namespace

std::string EncodeRateTable(const RateTable& table) {
    // The reserved ranges are not written below, so their content is whatever the writer's buffer
    // starts with.
    ByteWriter w(T::kSize);
    for (std::size_t i = 0; i < T::kRates; ++i) {
        // For three cats i is 2, so the present rate goes to byte 8 and the previous one to byte
        // 44.
        w.Float(kPresentRatesAt + i * 4, table.presentRates[i]);
        w.Float(kPreviousRatesAt + i * 4, table.previousRates[i]);
    }
    w.Float(kStandardExtraAmountAt, table.standardExtraAmount);
    w.Int32(kCurrencyAt, table.currency);
    w.Int32(kChargePerDayAt, table.chargePerDay);
    w.Int32(kInactiveCountAt, table.inactiveCount);
    w.Text(kStandardExtraNameAt, T::kStandardExtraNameSize, table.standardExtraName);
    w.Text(kInactiveSinceDateAt, T::kInactiveSinceDateSize, table.inactiveSinceDate);
    w.Int32(kRatesChangedAtAt, table.ratesChangedAt);
    w.Text(kAccountNoteAt, T::kAccountNoteSize, table.accountNote);
    // The writer gives up its bytes here as an rvalue, so it must not be used after this.
    return std::move(w).bytes();
}

RateTable DecodeRateTable(std::string_view bytes) {
    // Anything past byte 473 is ignored. Shorter input gives a shorter view, since substr from 0
    // clamps and does not throw.
    const ByteReader in(bytes.substr(0, T::kSize));
    RateTable table;
    for (std::size_t i = 0; i < T::kRates; ++i) {
        in.Float(kPresentRatesAt + i * 4, table.presentRates[i]);
        in.Float(kPreviousRatesAt + i * 4, table.previousRates[i]);
    }
    in.Float(kStandardExtraAmountAt, table.standardExtraAmount);
    in.Int32(kCurrencyAt, table.currency);
    in.Int32(kChargePerDayAt, table.chargePerDay);
    in.Int32(kInactiveCountAt, table.inactiveCount);
    in.Text(kStandardExtraNameAt, T::kStandardExtraNameSize, table.standardExtraName);
    in.Text(kInactiveSinceDateAt, T::kInactiveSinceDateSize, table.inactiveSinceDate);
    in.Int32(kRatesChangedAtAt, table.ratesChangedAt);
    in.Text(kAccountNoteAt, T::kAccountNoteSize, table.accountNote);
    return table;
}

Loaded<RateTable> LoadRateTable(const FileSystem& files, std::string_view dataDirectory) {
    return LoadedFrom<RateTable>(
        ReadRecordFile(files, DataPath(dataDirectory, kRateTableFileName), T::kSize),
        DecodeRateTable);
}

WriteResult SaveRateTable(FileSystem& files, std::string_view dataDirectory,
                          const RateTable& table) {
    // The whole record is replaced, so a caller changing one setting must pass a table that holds
    // the others as well.
    return files.WriteFileAtomic(DataPath(dataDirectory, kRateTableFileName),
                                 EncodeRateTable(table));
}

char CurrencySymbol(std::int32_t currency) {
    switch (currency) {
        case kCurrencyEuros:
            return '\x80';
        case kCurrencyDollars:
            return '$';
        case kCurrencySterling:
            return '\xA3';
        // kCurrencyOther and any number outside the enum end here.
        default:
            return ' ';
    }
}

}  // namespace pawlodge
