/*
 * Compares the end of each cat's certificate with a moment in time. VaccinationAlert takes every
 * named cat and the present time, NeedsCertificate the cats of this stay and their departure. Both
 * stop at the first cat that fails.
 */
#include "sheets/vaccination_check.h"

#include "store/dates.h"
#include "store/text_helpers.h"

namespace pawlodge {

// Widened to 64 bits before the sum: 1,700,000,000 plus 15 years gives 2,173,040,000, which no
// longer fits in 32 bits.
std::int64_t CertificateEnd(std::int32_t catLastVac, std::string_view vaccinationYears) {
    return static_cast<std::int64_t>(catLastVac) +
           static_cast<std::int64_t>(TextToInteger(vaccinationYears)) * kVaccinationYearSeconds;
}

std::string VaccinationAlert(const ClientRecord& record, std::string_view vaccinationYears,
                             std::int64_t now) {
    for (int slot = 0; slot < kCatSlots; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        if (record.catName[s].empty()) {
            continue;
        }
        // A missing date counts as run out. A certificate ending exactly at `now` still passes.
        if (record.catLastVac[s] <= 0 ||
            CertificateEnd(record.catLastVac[s], vaccinationYears) < now) {
            return "At least one Vac Cert is more than " + std::string(vaccinationYears) +
                   " years old!";
        }
    }
    return std::string(kVaccinationsOk);
}

bool NeedsCertificate(const ClientRecord& record, const CurrentStay& stay,
                      std::string_view vaccinationYears) {
    const std::int64_t departure = DateValueOf(stay.departureDate);
    for (int slot = 0; slot < kCatSlots; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        if (record.catName[s].empty() || stay.catPresent[s] == 0) {
            continue;
        }
        if (record.catLastVac[s] <= 0 ||
            CertificateEnd(record.catLastVac[s], vaccinationYears) < departure) {
            return true;
        }
    }
    return false;
}

}  // namespace pawlodge
