#pragma once
// Where each field of an account lies, in the account record and in the
// account file of ten of them: the offsets the codec writes and reads at (it
// checks that they follow one another) and the reports' scans take.

#include <cstddef>

namespace pawlodge::account_record_layout {

// An account record; the words at 8, 28, 40, 877..892 and 897 are reserved and zero,
// the texts at 168 and 586..828 reserved and empty.
inline constexpr std::size_t kTotalDaysAt = 0;
inline constexpr std::size_t kAccountNumberAt = 4;
inline constexpr std::size_t kCatsBoardedAt = 12;
inline constexpr std::size_t kOldRateDaysAt = 16;
inline constexpr std::size_t kNewRateDaysAt = 20;
inline constexpr std::size_t kStandardExtraAppliedAt = 24;
inline constexpr std::size_t kOmitTopSheetAt = 32;
inline constexpr std::size_t kOmitCopyAt = 36;
inline constexpr std::size_t kCatNotBoardedAt = 44;
inline constexpr std::size_t kArrivalDateAt = 68;
inline constexpr std::size_t kDepartureDateAt = 93;
inline constexpr std::size_t kOldRateEndDateAt = 118;
inline constexpr std::size_t kNewRateStartDateAt = 143;
inline constexpr std::size_t kBoardedCatNamesAt = 193;
inline constexpr std::size_t kExtrasTextAt = 343;
inline constexpr std::size_t kCreditTextAt = 424;
inline constexpr std::size_t kDiscountTextAt = 505;
inline constexpr std::size_t kExtrasAmountAt = 829;
inline constexpr std::size_t kDiscountPercentAt = 833;
inline constexpr std::size_t kDiscountAmountAt = 837;
inline constexpr std::size_t kBoardChargeAt = 841;
inline constexpr std::size_t kNetBoardAt = 845;
inline constexpr std::size_t kFinalBalanceAt = 849;
inline constexpr std::size_t kCreditAmountAt = 853;
inline constexpr std::size_t kOldRateChargeAt = 857;
inline constexpr std::size_t kNewRateChargeAt = 861;
inline constexpr std::size_t kEuroEquivalentAt = 865;
inline constexpr std::size_t kOldRateAt = 869;
inline constexpr std::size_t kNewRateAt = 873;
inline constexpr std::size_t kSavedAtAt = 893;
inline constexpr std::size_t kEuroPenceWholeAt = 901;
inline constexpr std::size_t kCurrencySymbolAt = 905;

// The account file: a header word, then the ten account records.
inline constexpr std::size_t kHeaderWordAt = 0;
inline constexpr std::size_t kSlotsAt = 4;

}  // namespace pawlodge::account_record_layout
