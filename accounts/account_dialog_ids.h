/*
 * Names the menu commands and, in one namespace per dialog, the controls, so that the same number
 * can stand for different controls in different dialogs. Most ids are plain constants; where
 * controls form a regular series, a small function works the id out from an index. These functions
 * do not check the index, so callers must keep it in range.
 */
#pragma once
// Resource and control ids of the tariff and settings dialogs, shared by their
// logic (accounts/) and their templates (resources/dialogs_accounts.cpp).

namespace pawlodge {

// Setup menu commands.
inline constexpr int kCommandSetRates = 942;
inline constexpr int kCommandSetAccountNumber = 943;
inline constexpr int kCommandCatteryDetails = 11843;
inline constexpr int kCommandEuroExchangeRate = 11846;
inline constexpr int kCommandSetPrintingOptions = 11869;
inline constexpr int kCommandSetStandardExtra = 11880;
inline constexpr int kCommandSetAccountNote = 11882;

// A fixed text that the logic never touches.
inline constexpr int kStaticText = -1;

namespace rates_dialog {
inline constexpr int kId = 14;
inline constexpr int kFirstPresentRate = 101;   // 101, 103, ... 111
// Present and previous rates alternate, odd and even, so the two ids for one index are neighbours
// and neither series can be walked in steps of one.
inline constexpr int kFirstPreviousRate = 102;  // 102, 104, ... 112
inline constexpr int kEuros = 116;
inline constexpr int kDollars = 117;
inline constexpr int kSterling = 118;
// Does not follow on from 116..118: a range from kEuros to kOther would also take in 119..123,
// which belong to other controls.
inline constexpr int kOther = 124;
inline constexpr int kNowLine = 119;
inline constexpr int kChangedLine = 120;
inline constexpr int kUpdateQuestion = 121;
inline constexpr int kUpdateYes = 122;
inline constexpr int kUpdateNo = 123;
inline constexpr int kChargeQuestion = 132;
inline constexpr int kPerDay = 133;
inline constexpr int kPerNight = 134;
inline constexpr int kRateEditLimit = 8;
inline constexpr int kRateReadLimit = 7;
// Index 0 gives 101 and index 5 gives 111, the last of the series; index 6 would give 113, outside
// it.
inline constexpr int PresentRate(int index) {
    return kFirstPresentRate + 2 * index;
}
// Index 2 gives 102 + 4 = 106, next to PresentRate(2), which is 105.
inline constexpr int PreviousRate(int index) {
    return kFirstPreviousRate + 2 * index;
}
}  // namespace rates_dialog

namespace establishment_dialog {
inline constexpr int kId = 13;
inline constexpr int kIntro = 101;
inline constexpr int kName = 102;
inline constexpr int kManager = 103;
inline constexpr int kAddress1 = 104;
inline constexpr int kAddress2 = 105;
inline constexpr int kAddress3 = 106;
inline constexpr int kAddress4 = 107;
inline constexpr int kTelephone = 114;
inline constexpr int kFax = 115;
inline constexpr int kEmail = 116;
inline constexpr int kVaccinationYears = 120;
inline constexpr int kFootLine1 = 124;
inline constexpr int kFootLine2 = 125;
inline constexpr int kFootLine3 = 126;
inline constexpr int kAccountNames = 129;
inline constexpr int kNameOnArrivalSheet = 130;
inline constexpr int kNameOnAccountSheet = 131;
inline constexpr int kTextSize = 134;
inline constexpr int kChequesPayableTo = 136;
inline constexpr int kInRed = 139;
inline constexpr int kInBlack = 140;
inline constexpr int kDataDirectory = 122;
inline constexpr int kPleaseFillIn = 123;
inline constexpr int kFieldLimit = 79;
}  // namespace establishment_dialog

namespace euro_rate_dialog {
inline constexpr int kId = 23;
inline constexpr int kRate = 101;
inline constexpr int kExplanation = 102;
inline constexpr int kExample = 103;
inline constexpr int kShowEuros = 104;
inline constexpr int kRateLimit = 11;
}  // namespace euro_rate_dialog

namespace receipt_number_dialog {
inline constexpr int kId = 15;
inline constexpr int kExplanation = 101;
inline constexpr int kNumber = 102;
inline constexpr int kNumberLimit = 7;
}  // namespace receipt_number_dialog

namespace standard_extra_dialog {
inline constexpr int kId = 77;
inline constexpr int kName = 101;
inline constexpr int kAmount = 102;
inline constexpr int kLimit = 23;
}  // namespace standard_extra_dialog

namespace account_note_dialog {
inline constexpr int kId = 80;
inline constexpr int kExplanation = 101;
inline constexpr int kNote = 102;
inline constexpr int kNoteLimit = 119;
}  // namespace account_note_dialog

namespace colour_options_dialog {
inline constexpr int kId = 1200;         // the original resources give it no number
// The series stays clear of the name colour radios, which start at 119, as long as k is below 18.
inline constexpr int kFirstSheet = 101;  // 101 + k: flag k of ColourSheetFlags
inline constexpr int kRandomColour = 131;
inline constexpr int kNameColours = 11;
// The radio of colour index 0..10: 119..128, then 131.
inline constexpr int NameColourRadio(int index) {
    // Index 9 gives 128. Index 10 and anything above it give 131, so a loop over the radios must
    // stop at kNameColours or it meets the random one again.
    return index < 10 ? 119 + index : kRandomColour;
}
}  // namespace colour_options_dialog

}  // namespace pawlodge
