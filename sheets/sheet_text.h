#pragma once
// Pieces of text and layout codes that the arrival sheets share: the
// coloured cat-name codes, the cat's age, the day names of the stay, and the
// C library's formatting into a page line. The cat marks and the last
// vaccination are the client views' own (clients/client_text.h).

#include <cstdint>
#include <string>
#include <string_view>

#include "printing/colour_options.h"
#include "store/account_records.h"

namespace pawlodge {

// `code` with its colour digits replaced by `colour` (three digits).
std::string WithColour(std::string_view code, std::string_view colour);

// The code of a cat's name on a sheet of kind `sheet`: when the sheet prints
// in colour, red ("900") for a neutered female (sex 4) and blue ("009") for
// a neutered male (sex 3); black otherwise.
std::string CatNameCode(const ColourSheetFlags& flags, ColourSheet sheet, std::string_view code,
                        std::int32_t catSex);

// A cat's age as the sheets print it: "%d" of the age, or "?" for a cat whose
// year of birth was never given (`catBirthYear` 0) or cannot be right (below
// 0, or after this year), whose age is not known.
std::string CatAgeText(int thisYear, std::int32_t catBirthYear);

// "days" when the stay is charged by the day, else "nights".
std::string_view StayUnit(std::int32_t chargePerDay);

// The stay's length for the sheets: the days from arrival to departure
// counted inclusively, one fewer when charged by the night.
int SheetStayLength(const CurrentStay& stay, std::int32_t chargePerDay);

}  // namespace pawlodge
