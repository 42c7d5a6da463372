#include "reports/record_fields.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "store/account_records.h"
#include "store/client_record.h"

namespace pawlodge::record_fields {

namespace {

using R = ClientRecord;
using A = AccountRecord;

static_assert(kAddressAt == kFirstNameAt + R::kFirstNameSize);
static_assert(kSurnameAt + R::kSurnameSize + R::kReserved1Size == kCatNameAt);
static_assert(kCatNameAt + 2 * kCatSlots * R::kCatNameSize + 2 * R::kVisitDateSize == kLastInAt);
static_assert(kLastInAt + 2 * R::kVisitDateSize + kNoteLines * R::kNoteSize == kEmailAt);
static_assert(kDepartureDateAt == kArrivalDateAt + A::kDateSize);
static_assert(kSavedAtAt + 4 <= A::kSize);
static_assert(kSlotsAt + AccountFile::kSlots * A::kSize == AccountFile::kSize);

std::uint32_t Word(std::string_view bytes, std::size_t offset) {
    unsigned char raw[4] = {0, 0, 0, 0};
    if (offset < bytes.size()) {
        std::memcpy(raw, bytes.data() + offset, std::min<std::size_t>(4, bytes.size() - offset));
    }
    return static_cast<std::uint32_t>(raw[0]) | (static_cast<std::uint32_t>(raw[1]) << 8) |
           (static_cast<std::uint32_t>(raw[2]) << 16) | (static_cast<std::uint32_t>(raw[3]) << 24);
}

std::size_t Slot(int index, int count) {
    return static_cast<std::size_t>(std::clamp(index, 0, count - 1));
}

}  // namespace

std::string_view Text(std::string_view bytes, std::size_t offset, std::size_t size) {
    if (offset >= bytes.size()) {
        return {};
    }
    const std::string_view field = bytes.substr(offset, size);
    return field.substr(0, field.find('\0'));
}

std::int32_t Int32(std::string_view bytes, std::size_t offset) {
    return static_cast<std::int32_t>(Word(bytes, offset));
}

float Float(std::string_view bytes, std::size_t offset) {
    return std::bit_cast<float>(Word(bytes, offset));
}

std::string_view Style(std::string_view record) {
    return Text(record, kStyleAt, R::kStyleSize);
}

std::string_view FirstName(std::string_view record) {
    return Text(record, kFirstNameAt, R::kFirstNameSize);
}

std::string_view AddressLine(std::string_view record, int line) {
    return Text(record, kAddressAt + Slot(line, kAddressLines) * R::kAddressSize, R::kAddressSize);
}

std::string_view Surname(std::string_view record) {
    return Text(record, kSurnameAt, R::kSurnameSize);
}

std::string_view CatName(std::string_view record, int slot) {
    return Text(record, kCatNameAt + Slot(slot, kCatSlots) * R::kCatNameSize, R::kCatNameSize);
}

std::string_view LastIn(std::string_view record) {
    return Text(record, kLastInAt, R::kVisitDateSize);
}

std::string_view Email(std::string_view record) {
    return Text(record, kEmailAt, R::kEmailSize);
}

std::int32_t Inactive(std::string_view record) {
    return Int32(record, kInactiveAt);
}

AccountFields AccountSlot(std::string_view accountFile, int slot) {
    const std::size_t at = kSlotsAt + Slot(slot, AccountFile::kSlots) * A::kSize;
    AccountFields fields;
    fields.savedAt = Int32(accountFile, at + kSavedAtAt);
    fields.finalBalance = Float(accountFile, at + kFinalBalanceAt);
    fields.arrivalDate = Text(accountFile, at + kArrivalDateAt, A::kDateSize);
    fields.departureDate = Text(accountFile, at + kDepartureDateAt, A::kDateSize);
    return fields;
}

}  // namespace pawlodge::record_fields
