#pragma once
// Where each field of the client record file lies: the offsets the codec
// writes and reads at (it checks that they follow one another) and the fast
// field readers take.

#include <cstddef>

namespace pawlodge::client_record_layout {

// Every field follows the one before it directly; the per-cat areas hold six
// slots, the address four lines, the notes four lines.
inline constexpr std::size_t kCatSpareAt = 0;
inline constexpr std::size_t kStemAt = 30;
inline constexpr std::size_t kStyleAt = 39;
inline constexpr std::size_t kFirstNameAt = 48;
inline constexpr std::size_t kAddressAt = 73;
inline constexpr std::size_t kCatColourAt = 221;
inline constexpr std::size_t kTelephoneAt = 371;
inline constexpr std::size_t kVetAt = 396;
inline constexpr std::size_t kSurnameAt = 421;
inline constexpr std::size_t kReserved1At = 446;
inline constexpr std::size_t kCatNameAt = 596;
inline constexpr std::size_t kCatBreedAt = 674;
inline constexpr std::size_t kVisitInAt = 752;
inline constexpr std::size_t kVisitOutAt = 765;
inline constexpr std::size_t kLastInAt = 778;
inline constexpr std::size_t kLastOutAt = 791;
inline constexpr std::size_t kNotesAt = 804;
inline constexpr std::size_t kEmailAt = 1128;
inline constexpr std::size_t kMobileAt = 1209;
inline constexpr std::size_t kReserved2At = 1290;
inline constexpr std::size_t kCatBirthYearAt = 1695;
inline constexpr std::size_t kCatSexAt = 1719;
inline constexpr std::size_t kCatChippedAt = 1743;
inline constexpr std::size_t kReserved3At = 1767;
inline constexpr std::size_t kInactiveAt = 1771;
inline constexpr std::size_t kReserved4At = 1775;
inline constexpr std::size_t kCatLastVacAt = 1807;
inline constexpr std::size_t kFirstRegisteredAt = 1831;
inline constexpr std::size_t kKnownRatingAt = 1835;
inline constexpr std::size_t kCatInsuredAt = 1839;
inline constexpr std::size_t kFavouriteFoodsAt = 1863;
inline constexpr std::size_t kForbiddenFoodsAt = 2313;

}  // namespace pawlodge::client_record_layout
