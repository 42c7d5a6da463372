#pragma once
// Commands, resource and control ids of Issue Account, the past accounts and
// the account search, shared by their logic (accounts/) and their templates
// (resources/dialogs_accounts.cpp).

namespace pawlodge {

// Tasks menu commands.
inline constexpr int kCommandIssueAccount = 11851;
inline constexpr int kCommandViewPastAccounts = 11850;
inline constexpr int kCommandFindNumberedAccount = 11867;

// "Account Preparation".
namespace account_preparation {
inline constexpr int kId = 8;
inline constexpr int kClientName = 145;
inline constexpr int kReceiptLabel = 132;
inline constexpr int kReceiptNumber = 131;
inline constexpr int kArrivedCaption = 143;
inline constexpr int kLeftCaption = 144;
inline constexpr int kArrivalDate = 101;
inline constexpr int kDepartureDate = 102;
inline constexpr int kStayLength = 115;
inline constexpr int kAlterDates = 116;
inline constexpr int kBoardCharge = 117;
inline constexpr int kCatsCaption = 121;
inline constexpr int kFirstCatBox = 109;   // 109..114, cat positions 0..5
inline constexpr int kFirstCatName = 122;  // 122..127
inline constexpr int kExtrasText = 103;
inline constexpr int kCreditText = 104;
inline constexpr int kDiscountText = 105;
inline constexpr int kExtrasAmount = 106;
inline constexpr int kCreditAmount = 107;
inline constexpr int kDiscountPercent = 108;
inline constexpr int kTestDiscount = 130;
inline constexpr int kRegisterChange = 140;
inline constexpr int kStandardExtraNo = 147;
inline constexpr int kStandardExtraYes = 150;
inline constexpr int kStandardExtraName = 149;
inline constexpr int kStandardExtraAmount = 151;
inline constexpr int kInsertNames = 148;
inline constexpr int kNote = 137;
inline constexpr int kNoteLabel = 138;
inline constexpr int kOmitTopSheet = 133;
inline constexpr int kOmitTopSheetLabel = 135;
inline constexpr int kOmitCopy = 134;
inline constexpr int kOmitCopyLabel = 136;
inline constexpr int kSpecialNotes = 139;

inline constexpr int kReceiptLimit = 11;
inline constexpr int kDescriptionLimit = 35;
inline constexpr int kExtrasAmountLimit = 23;
inline constexpr int kAmountLimit = 11;  // credit amount and discount percent
inline constexpr int kStandardExtraLimit = 7;
inline constexpr int kNoteTypedLimit = 79;  // what the box takes
inline constexpr int kNoteReadLimit = 119;  // what OK reads of it

inline constexpr int CatBox(int position) {
    return kFirstCatBox + position;
}
inline constexpr int CatName(int position) {
    return kFirstCatName + position;
}
}  // namespace account_preparation

// "Long Stay Query": Right (1) or Wrong (2).
namespace long_stay_query {
inline constexpr int kId = 17;
inline constexpr int kText = 101;
inline constexpr int kRight = 1;
inline constexpr int kWrong = 2;
}  // namespace long_stay_query

// "New Dates for Account": Register Change (1) or Cancel (2).
namespace new_dates_dialog {
inline constexpr int kId = 47;
inline constexpr int kPrompt = 105;
inline constexpr int kArrival = 101;
inline constexpr int kDeparture = 102;
inline constexpr int kRegister = 1;
inline constexpr int kDateLimit = 23;
}  // namespace new_dates_dialog

// "Discount Calculation".
namespace discount_dialog {
inline constexpr int kId = 9;
inline constexpr int kText = 101;
inline constexpr int kClose = 2;
}  // namespace discount_dialog

// "Complication!": the similar-account question.
namespace complication_dialog {
inline constexpr int kId = 79;
inline constexpr int kText = 102;
inline constexpr int kYes = 1;
inline constexpr int kNo = 2;
inline constexpr int kGoBack = 101;
}  // namespace complication_dialog

// "This Client's Accounts".
namespace client_accounts_dialog {
inline constexpr int kId = 25;
inline constexpr int kList = 101;
inline constexpr int kShowSummary = 1;
inline constexpr int kClose = 2;
}  // namespace client_accounts_dialog

// "Account Summary".
namespace account_summary_dialog {
inline constexpr int kId = 26;
inline constexpr int kList = 101;
inline constexpr int kDelete = 102;
inline constexpr int kPrint = 203;
inline constexpr int kReturn = 2;
}  // namespace account_summary_dialog

// "Account Search" and "Account Search Results".
namespace account_search_dialog {
inline constexpr int kId = 59;
inline constexpr int kPrompt = 101;
inline constexpr int kNumber = 102;
inline constexpr int kNumberLimit = 79;
}  // namespace account_search_dialog

namespace account_search_results_dialog {
inline constexpr int kId = 60;
inline constexpr int kList = 101;
}  // namespace account_search_results_dialog

}  // namespace pawlodge
