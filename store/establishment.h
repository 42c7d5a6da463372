#pragma once
// The cattery's own settings: "NESTAB.DAT" (EstablishmentRecord, 1620 bytes),
// "NESTAB.XAT" (EstablishmentExtra, 8500 bytes), "EURORATE.XCH" (EuroRate, 8 bytes).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "store/record_file.h"
#include "ui/file_system.h"

namespace pawlodge {

inline constexpr std::string_view kEstablishmentFileName = "NESTAB.DAT";
inline constexpr std::string_view kEstablishmentExtraFileName = "NESTAB.XAT";
inline constexpr std::string_view kEuroRateFileName = "EURORATE.XCH";

// Twenty text fields of 81 bytes; field k starts at byte 81 * k.
struct EstablishmentRecord {
    static constexpr std::size_t kSize = 1620;
    static constexpr std::size_t kFieldSize = 81;
    static constexpr int kFields = 20;

    std::string establishmentName;  // 0
    std::string managerName;        // 1
    std::string addressLine1;       // 2
    std::string addressLine2;       // 3
    std::string addressLine3;       // 4
    std::string addressLine4;       // 5
    std::string telephone;          // 6
    std::string fax;                // 7
    std::string email;              // 8
    std::string vaccinationYears;   // 9, years as text
    std::string arrivalFootLine1;   // 10
    std::string arrivalFootLine2;   // 11
    std::string arrivalFootLine3;   // 12
    std::string accountNames;       // 13
    std::string managerTextSize;    // 14, the typed size as text
    std::string chequesPayableTo;   // 15
    std::string chequesColour;      // 16, "**RED**" or "**BLACK**"
    // 17 is reserved and always empty
    std::string colourSheets;  // 18, digits "0".."5" of the sheets printed in colour
    std::string nameOnSheets;  // 19, "C", then "A", then the size digit

    friend bool operator==(const EstablishmentRecord&, const EstablishmentRecord&) = default;
};

// Field k (0..19) of the record; 17 (reserved) and k out of range give nullptr.
std::string* EstablishmentField(EstablishmentRecord& record, int k);
const std::string* EstablishmentField(const EstablishmentRecord& record, int k);

struct EstablishmentExtra {
    static constexpr std::size_t kSize = 8500;
    static constexpr std::int32_t kRandomNameColour = 10;

    std::int32_t nameColourIndex = 0;  // 0..10; 10 = a random colour per sheet

    friend bool operator==(const EstablishmentExtra&, const EstablishmentExtra&) = default;
};

struct EuroRate {
    static constexpr std::size_t kSize = 8;

    float euroInPence = 0.0f;  // one euro in sterling pence, e.g. 62.5
    std::int32_t showEuros = 0;

    friend bool operator==(const EuroRate&, const EuroRate&) = default;
};

std::string EncodeEstablishmentRecord(const EstablishmentRecord& record);
EstablishmentRecord DecodeEstablishmentRecord(std::string_view bytes);
std::string EncodeEstablishmentExtra(const EstablishmentExtra& extra);
EstablishmentExtra DecodeEstablishmentExtra(std::string_view bytes);
std::string EncodeEuroRate(const EuroRate& rate);
EuroRate DecodeEuroRate(std::string_view bytes);

Loaded<EstablishmentRecord> LoadEstablishmentRecord(const FileSystem& files,
                                                    std::string_view dataDirectory);
WriteResult SaveEstablishmentRecord(FileSystem& files, std::string_view dataDirectory,
                                    const EstablishmentRecord& record);
Loaded<EstablishmentExtra> LoadEstablishmentExtra(const FileSystem& files,
                                                  std::string_view dataDirectory);
WriteResult SaveEstablishmentExtra(FileSystem& files, std::string_view dataDirectory,
                                   const EstablishmentExtra& extra);
Loaded<EuroRate> LoadEuroRate(const FileSystem& files, std::string_view dataDirectory);
WriteResult SaveEuroRate(FileSystem& files, std::string_view dataDirectory, const EuroRate& rate);

}  // namespace pawlodge
