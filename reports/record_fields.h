#pragma once
// The few fields a scan of the whole register needs, read straight from the
// bytes of a record file instead of decoding every field of every record.
// The offsets are the store's codecs' own. As with a decoded record, a field
// past the end of a short file reads as cleared (0 or empty) and one cut by
// the end as if zero bytes followed.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "store/byte_codec.h"
#include "store/client_record_fields.h"

namespace pawlodge::record_fields {

// --- client record (".DAT"): the store's own readers ---

using client_record_fields::AddressLine;  // line 0..3
using client_record_fields::CatName;      // slot 0..5
using client_record_fields::Email;
using client_record_fields::FirstName;
using client_record_fields::Inactive;
using client_record_fields::LastIn;
using client_record_fields::Style;
using client_record_fields::Surname;

// --- account file (".ACR"): ten account slots after a header word ---

struct AccountFields {
    std::int32_t savedAt = 0;
    float finalBalance = 0.0f;
    std::string_view arrivalDate;
    std::string_view departureDate;
};

// Slot 0..9 of an account file's bytes.
AccountFields AccountSlot(std::string_view accountFile, int slot);

// --- the primitives ---

using field_bytes::Float;
using field_bytes::Int32;
using field_bytes::Text;

}  // namespace pawlodge::record_fields
