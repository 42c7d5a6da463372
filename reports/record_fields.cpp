/*
 * Picks four fields of one account slot out of an account file's bytes, without decoding the rest.
 */
#include "reports/record_fields.h"

#include <algorithm>

#include "store/account_record_layout.h"
#include "store/account_records.h"

namespace pawlodge::record_fields {

namespace {

using A = AccountRecord;
using namespace account_record_layout;

std::size_t Slot(int index, int count) {
    return static_cast<std::size_t>(std::clamp(index, 0, count - 1));
}

}  // namespace

AccountFields AccountSlot(std::string_view accountFile, int slot) {
    // The slot number is clamped first, so -1 reads slot 0 and a number past the end reads the
    // last slot.
    const std::size_t at = kSlotsAt + Slot(slot, AccountFile::kSlots) * A::kSize;
    AccountFields fields;
    fields.savedAt = Int32(accountFile, at + kSavedAtAt);
    fields.finalBalance = Float(accountFile, at + kFinalBalanceAt);
    // Both dates are views, so the file's bytes must outlive the result.
    fields.arrivalDate = Text(accountFile, at + kArrivalDateAt, A::kDateSize);
    fields.departureDate = Text(accountFile, at + kDepartureDateAt, A::kDateSize);
    return fields;
}

}  // namespace pawlodge::record_fields
