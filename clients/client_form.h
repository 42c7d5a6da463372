#pragma once
// The "Full Client Information" form: one form both registers a new client
// and edits an existing one. Filling it from the current record, and the OK
// operation that checks every box in a fixed order and saves the client.

#include <string>
#include <string_view>

#include "store/client_record.h"
#include "ui/desk.h"

namespace pawlodge {

struct Program;

// The form's resource and the ids of its boxes.
namespace client_form {

inline constexpr int kDialogId = 1100;
inline constexpr std::string_view kTitle = "Full Client Information";

inline constexpr int kStyle = 101;
inline constexpr int kFirstName = 102;
inline constexpr int kSurname = 103;
inline constexpr int kAddressFirst = 104;  // 104..107
inline constexpr int kTelephone = 108;
inline constexpr int kVet = 109;
inline constexpr int kMobile = 191;
inline constexpr int kEmail = 170;
inline constexpr int kNoteFirst = 176;  // 176..179
inline constexpr int kRedFirst = 187;   // 187..190, tick boxes
inline constexpr int kLastIn = 172;
inline constexpr int kLastOut = 173;
inline constexpr int kKnown = 181;
inline constexpr int kFavouriteFirst = 160;  // 160..162
inline constexpr int kForbiddenFirst = 165;  // 165..167

// Cat row r = 0..5: six boxes from 111 + 6r, and the Last Vac box 153 + r.
inline constexpr int kCatName = 111;
inline constexpr int kCatBreed = 112;
inline constexpr int kCatColour = 113;
inline constexpr int kCatBirthYear = 114;
inline constexpr int kCatSex = 115;
inline constexpr int kCatChipIns = 116;
inline constexpr int kCatRowStep = 6;
inline constexpr int kCatLastVacFirst = 153;

inline constexpr int CatBox(int column, int row) {
    return column + kCatRowStep * row;
}
inline constexpr int LastVacBox(int row) {
    return kCatLastVacFirst + row;
}

// The "Surname Alert!" question.
inline constexpr int kSurnameAlertDialogId = 1101;
inline constexpr int kSurnameAlertYes = kIdYes;
inline constexpr int kSurnameAlertNo = kIdNo;

// The most characters of a red note line's text: with its "#R# " the stored
// line stays within the 80 characters the field holds.
inline constexpr std::size_t kRedNoteTextLimit = 76;

}  // namespace client_form

// Told when a new client would not fit in the index.
inline constexpr std::string_view kClientIndexFullText =
    "The client index is full: it holds 599 clients.\n"
    "Delete a client who no longer comes before registering a new one.";
inline constexpr std::string_view kClientIndexFullCaption = "Index Full";

enum class ClientFormMode { New, Edit };

// Box texts of the cat codes.
std::string SexText(int catSex);                    // "M", "F", "m", "f", or ""
std::string ChipInsText(int chipped, int insured);  // e.g. "C+I-"
// "mm/yy" of a last vaccination; empty before the year 2000 (0 included).
std::string LastVacText(std::int32_t catLastVac);

// Edit mode: every box from the record (New mode leaves the form empty).
void FillClientForm(Form& form, const ClientRecord& record);

// The OK operation on the current client (program.clientRecord, currentStem,
// currentIndexPosition). True when the client has been saved and the form may
// close; false when a check stopped it, with its message shown.
bool AcceptClientForm(Program& program, Form& form, ClientFormMode mode);

}  // namespace pawlodge
