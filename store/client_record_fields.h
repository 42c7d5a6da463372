#pragma once
// The fields of a client record read straight from the bytes of its file: a
// walk over the whole register reads each file once and decodes only the few
// fields it needs, not every field of every record. The views point into the
// bytes. As with a decoded record, a field past the end of a short file reads
// as cleared (0 or empty) and one cut by the end as if zero bytes followed.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "store/byte_codec.h"
#include "store/client_record.h"
#include "store/client_record_layout.h"

namespace pawlodge::client_record_fields {

namespace detail {

// Text `index` of a run of `count` fields of `size` bytes from `at`; an index
// out of range reads the nearest end of the run.
inline std::string_view NthText(std::string_view record, std::size_t at, int index, int count,
                                std::size_t size) {
    return field_bytes::Text(
        record, at + static_cast<std::size_t>(std::clamp(index, 0, count - 1)) * size, size);
}

}  // namespace detail

inline std::string_view Style(std::string_view record) {
    return field_bytes::Text(record, client_record_layout::kStyleAt, ClientRecord::kStyleSize);
}
inline std::string_view FirstName(std::string_view record) {
    return field_bytes::Text(record, client_record_layout::kFirstNameAt,
                             ClientRecord::kFirstNameSize);
}
// Line 0..3.
inline std::string_view AddressLine(std::string_view record, int line) {
    return detail::NthText(record, client_record_layout::kAddressAt, line, kAddressLines,
                           ClientRecord::kAddressSize);
}
inline std::string_view Telephone(std::string_view record) {
    return field_bytes::Text(record, client_record_layout::kTelephoneAt,
                             ClientRecord::kTelephoneSize);
}
inline std::string_view Vet(std::string_view record) {
    return field_bytes::Text(record, client_record_layout::kVetAt, ClientRecord::kVetSize);
}
inline std::string_view Surname(std::string_view record) {
    return field_bytes::Text(record, client_record_layout::kSurnameAt, ClientRecord::kSurnameSize);
}
// Slot 0..5.
inline std::string_view CatName(std::string_view record, int slot) {
    return detail::NthText(record, client_record_layout::kCatNameAt, slot, kCatSlots,
                           ClientRecord::kCatNameSize);
}
inline std::string_view LastIn(std::string_view record) {
    return field_bytes::Text(record, client_record_layout::kLastInAt, ClientRecord::kVisitDateSize);
}
inline std::string_view Email(std::string_view record) {
    return field_bytes::Text(record, client_record_layout::kEmailAt, ClientRecord::kEmailSize);
}
// The typed number followed by "::".
inline std::string_view Mobile(std::string_view record) {
    return field_bytes::Text(record, client_record_layout::kMobileAt, ClientRecord::kMobileSize);
}
inline std::int32_t Inactive(std::string_view record) {
    return field_bytes::Int32(record, client_record_layout::kInactiveAt);
}

}  // namespace pawlodge::client_record_fields
