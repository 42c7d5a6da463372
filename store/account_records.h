#pragma once
// A client's accounts (stem + ".ACR": AccountFile of ten AccountRecord slots,
// 9064 bytes) and current stay (stem + ".TXI": CurrentStay, 1049 bytes).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "store/record_file.h"
#include "ui/file_system.h"

namespace pawlodge {

inline constexpr std::string_view kAccountFileExtension = "ACR";
inline constexpr std::string_view kCurrentStayExtension = "TXI";

// One issued account; also the working account being prepared.
struct AccountRecord {
    static constexpr std::size_t kSize = 906;
    static constexpr int kCats = 6;
    static constexpr std::size_t kDateSize = 25;  // the four date texts
    static constexpr std::size_t kBoardedCatNameSize = 25;
    static constexpr std::size_t kDescriptionSize = 81;  // extras, credit, discount texts

    std::int32_t totalDays = 0;
    std::int32_t accountNumber = 0;  // 0 = empty slot
    std::int32_t catsBoarded = 0;
    std::int32_t oldRateDays = 0;
    std::int32_t newRateDays = 0;
    std::int32_t standardExtraApplied = 0;
    std::int32_t omitTopSheet = 0;
    std::int32_t omitCopy = 0;
    std::array<std::int32_t, kCats> catNotBoarded{};  // per cat position: 1 = not charged
    std::string arrivalDate;
    std::string departureDate;
    std::string oldRateEndDate;
    std::string newRateStartDate;
    std::array<std::string, kCats> boardedCatNames{};  // packed from index 0
    std::string extrasText;
    std::string creditText;
    std::string discountText;
    float extrasAmount = 0.0f;
    float discountPercent = 0.0f;
    float discountAmount = 0.0f;
    float boardCharge = 0.0f;
    float netBoard = 0.0f;
    float finalBalance = 0.0f;
    float creditAmount = 0.0f;
    float oldRateCharge = 0.0f;
    float newRateCharge = 0.0f;
    float euroEquivalent = 0.0f;
    float oldRate = 0.0f;  // 0.0 = not split
    float newRate = 0.0f;
    std::int32_t savedAt = 0;  // calendar time the account was stored
    std::int32_t euroPenceWhole = 0;
    char currencySymbol = '\0';

    friend bool operator==(const AccountRecord&, const AccountRecord&) = default;
};

// A client's ten most recent accounts; slot 9 is the newest.
struct AccountFile {
    static constexpr std::size_t kSize = 9064;
    static constexpr int kSlots = 10;

    std::int32_t headerWord = 0;  // kept as read; 0 in a new file
    std::array<AccountRecord, kSlots> slots{};

    friend bool operator==(const AccountFile&, const AccountFile&) = default;
};

// The stay being set up on the arrival sheet or charged on an account.
struct CurrentStay {
    static constexpr std::size_t kSize = 1049;
    static constexpr int kCats = 6;
    static constexpr int kSheets = 3;
    static constexpr std::size_t kDateSize = 25;  // dates and times
    static constexpr std::size_t kTextSize = 81;  // alert, label note, label heading
    static constexpr std::size_t kArrivalWeekdaySize = 13;
    static constexpr std::size_t kDepartureWeekdaySize = 26;
    static constexpr std::size_t kReserved667Size = 243;
    static constexpr std::size_t kReserved1005Size = 16;
    static constexpr std::size_t kReserved1033Size = 16;

    std::string arrivalDate;
    std::string departureDate;
    std::string arrivalTime;
    std::string departureTime;
    std::string alertText;
    std::string labelNote;
    std::string labelHeading;
    std::string reserved667;  // raw bytes kept as read (empty = zeros)
    std::string arrivalWeekday;
    std::string departureWeekday;
    std::array<std::int32_t, kCats> catPresent{};  // 1 = the cat is in this stay
    std::int32_t stayLength = 0;
    std::array<std::int32_t, kCats> catAge{};
    std::string reserved1005;                       // raw bytes kept as read
    std::array<std::int32_t, kSheets> omitSheet{};  // 1 = do not print arrival sheet 1..3
    std::string reserved1033;                       // raw bytes kept as read

    friend bool operator==(const CurrentStay&, const CurrentStay&) = default;
};

std::string EncodeAccountRecord(const AccountRecord& account);
AccountRecord DecodeAccountRecord(std::string_view bytes);
std::string EncodeAccountFile(const AccountFile& file);
AccountFile DecodeAccountFile(std::string_view bytes);
// The account numbers of the ten slots, read straight from the bytes of an
// account file (0 for a slot the bytes do not reach): what a walk over every
// client's accounts needs to tell whether a file is in number order, without
// decoding ten accounts.
std::array<std::int32_t, AccountFile::kSlots> AccountNumbersOf(std::string_view accountFileBytes);
std::string EncodeCurrentStay(const CurrentStay& stay);
CurrentStay DecodeCurrentStay(std::string_view bytes);

// All slots empty when the file cannot be read.
Loaded<AccountFile> LoadAccountFile(const FileSystem& files, std::string_view dataDirectory,
                                    std::string_view stem);
WriteResult SaveAccountFile(FileSystem& files, std::string_view dataDirectory,
                            std::string_view stem, const AccountFile& file);
// An empty stay when the file cannot be read.
Loaded<CurrentStay> LoadCurrentStay(const FileSystem& files, std::string_view dataDirectory,
                                    std::string_view stem);
WriteResult SaveCurrentStay(FileSystem& files, std::string_view dataDirectory,
                            std::string_view stem, const CurrentStay& stay);

}  // namespace pawlodge
