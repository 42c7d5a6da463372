/*
 * Turns cat and stay values into the texts and layout codes of the arrival sheets. The functions
 * keep no state; CatNameCode chooses a colour and WithColour puts it into the code.
 */
#include "sheets/sheet_text.h"

#include "clients/client_text.h"
#include "store/dates.h"

namespace pawlodge {

std::string WithColour(std::string_view code, std::string_view colour) {
    // The colour is the sixth field: after the fifth comma, past its blank.
    std::size_t at = 0;
    // With fewer than five commas there is no sixth field, and the code comes back unchanged.
    for (int comma = 0; comma < 5; ++comma) {
        at = code.find(',', at);
        if (at == std::string_view::npos) {
            return std::string(code);
        }
        ++at;
    }
    while (at < code.size() && code[at] == ' ') {
        ++at;
    }
    const std::size_t end = code.find(',', at);
    if (end == std::string_view::npos) {
        return std::string(code);
    }
    // Only the field between the two commas changes: "1b, 6, 0, 1, n, 000, A" with "900" becomes
    // "1b, 6, 0, 1, n, 900, A".
    std::string result(code.substr(0, at));
    result += colour;
    result += code.substr(end);
    return result;
}

std::string CatNameCode(const ColourSheetFlags& flags, ColourSheet sheet, std::string_view code,
                        std::int32_t catSex) {
    if (PrintsInColour(flags, sheet)) {
        if (catSex == 4) {
            return WithColour(code, "900");
        }
        if (catSex == 3) {
            return WithColour(code, "009");
        }
    }
    // Black is written in as well, so a colour already in `code` does not survive.
    return WithColour(code, "000");
}

std::string CatAgeText(int thisYear, std::int32_t catBirthYear) {
    const std::optional<int> age = CatAge(thisYear, catBirthYear);
    return age ? std::to_string(*age) : std::string("?");
}

std::string_view StayUnit(std::int32_t chargePerDay) {
    return chargePerDay == 1 ? "days" : "nights";
}

// A stay from the 3rd to the 5th counts 3 days, and gives 2 when `chargePerDay` is 0.
int SheetStayLength(const CurrentStay& stay, std::int32_t chargePerDay) {
    const int days = StayDays(stay.arrivalDate, stay.departureDate);
    return chargePerDay == 0 ? days - 1 : days;
}

}  // namespace pawlodge
