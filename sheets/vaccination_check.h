#pragma once
// The vaccination checks of a check-in: the alert the check-in dialog opens
// with (a certificate already out of date), and the "-> NEED CERT <-" mark of
// the second arrival sheet (a certificate that runs out before the cats go
// home).

#include <cstdint>
#include <string>
#include <string_view>

#include "store/account_records.h"
#include "store/client_record.h"

namespace pawlodge {

inline constexpr std::int64_t kVaccinationYearSeconds = 31536000;  // 365 days
inline constexpr std::string_view kVaccinationsOk = "Vac Certs OK";
inline constexpr std::string_view kNeedCertificate = "-> NEED CERT <-";

// The time at which a cat's certificate runs out: its last vaccination plus
// `vaccinationYears` (the establishment's text, read as an integer) years of
// 365 days. A cat without a vaccination date has none.
std::int64_t CertificateEnd(std::int32_t catLastVac, std::string_view vaccinationYears);

// "Vac Certs OK", or "At least one Vac Cert is more than %s years old!" when
// some named cat's certificate ran out before `now` (or it has no
// vaccination date).
std::string VaccinationAlert(const ClientRecord& record, std::string_view vaccinationYears,
                             std::int64_t now);

// True when a named cat of the stay has no vaccination date, or its
// certificate runs out before the stay's departure date.
bool NeedsCertificate(const ClientRecord& record, const CurrentStay& stay,
                      std::string_view vaccinationYears);

}  // namespace pawlodge
