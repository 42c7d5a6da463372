#pragma once
// The few fields a scan of the whole register needs, read straight from the
// bytes of a record file instead of decoding every field of every record.
// The offsets are those of the client record and the account file (the
// tests hold them against the store's codecs). As with a decoded record, a
// field past the end of a short file reads as cleared (0 or empty) and one
// cut by the end as if zero bytes followed.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pawlodge::record_fields {

// --- client record (".DAT") ---

inline constexpr std::size_t kStyleAt = 39;
inline constexpr std::size_t kFirstNameAt = 48;
inline constexpr std::size_t kAddressAt = 73;  // four lines
inline constexpr std::size_t kSurnameAt = 421;
inline constexpr std::size_t kCatNameAt = 596;  // six slots
inline constexpr std::size_t kLastInAt = 778;
inline constexpr std::size_t kEmailAt = 1128;
inline constexpr std::size_t kInactiveAt = 1771;

std::string_view Style(std::string_view record);
std::string_view FirstName(std::string_view record);
std::string_view AddressLine(std::string_view record, int line);  // 0..3
std::string_view Surname(std::string_view record);
std::string_view CatName(std::string_view record, int slot);  // 0..5
std::string_view LastIn(std::string_view record);
std::string_view Email(std::string_view record);
std::int32_t Inactive(std::string_view record);

// --- account file (".ACR"): ten account slots after a header word ---

inline constexpr std::size_t kSlotsAt = 4;
inline constexpr std::size_t kArrivalDateAt = 68;  // within a slot
inline constexpr std::size_t kDepartureDateAt = 93;
inline constexpr std::size_t kFinalBalanceAt = 849;
inline constexpr std::size_t kSavedAtAt = 893;

struct AccountFields {
    std::int32_t savedAt = 0;
    float finalBalance = 0.0f;
    std::string_view arrivalDate;
    std::string_view departureDate;
};

// Slot 0..9 of an account file's bytes.
AccountFields AccountSlot(std::string_view accountFile, int slot);

// --- the primitives ---

// The text of a NUL-terminated field: up to its first NUL, at most `size` bytes.
std::string_view Text(std::string_view bytes, std::size_t offset, std::size_t size);
std::int32_t Int32(std::string_view bytes, std::size_t offset);
float Float(std::string_view bytes, std::size_t offset);

}  // namespace pawlodge::record_fields
