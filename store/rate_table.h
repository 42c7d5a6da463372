#pragma once
// The board rates and general settings record, "NRATES.RTS" (473 bytes).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "store/record_file.h"
#include "ui/file_system.h"

namespace pawlodge {

inline constexpr std::string_view kRateTableFileName = "NRATES.RTS";

enum Currency : std::int32_t {
    kCurrencyEuros = 0,
    kCurrencyDollars = 1,
    kCurrencySterling = 2,
    kCurrencyOther = 3,
};

struct RateTable {
    static constexpr std::size_t kSize = 473;
    static constexpr int kRates = 6;  // index = number of cats - 1
    static constexpr std::size_t kStandardExtraNameSize = 25;
    static constexpr std::size_t kInactiveSinceDateSize = 81;
    static constexpr std::size_t kAccountNoteSize = 121;

    std::array<float, kRates> presentRates{};
    float standardExtraAmount = 0.0f;
    std::array<float, kRates> previousRates{};  // first element 0.0 = none recorded
    std::int32_t currency = kCurrencyEuros;
    std::int32_t chargePerDay = 0;  // 1 per day, 0 per night
    std::int32_t inactiveCount = 0;
    std::string standardExtraName;  // empty = no standard extra
    std::string inactiveSinceDate;
    std::int32_t ratesChangedAt = 0;  // calendar time of the last rate change
    std::string accountNote;

    friend bool operator==(const RateTable&, const RateTable&) = default;
};

std::string EncodeRateTable(const RateTable& table);
RateTable DecodeRateTable(std::string_view bytes);

Loaded<RateTable> LoadRateTable(const FileSystem& files, std::string_view dataDirectory);
WriteResult SaveRateTable(FileSystem& files, std::string_view dataDirectory,
                          const RateTable& table);

// The currency symbol byte: 0x80 (euro), '$', 0xA3 (pound) or a blank.
char CurrencySymbol(std::int32_t currency);

}  // namespace pawlodge
