#include "sheets/listed_client.h"

#include <algorithm>
#include <cstring>

namespace pawlodge {

namespace {

using R = ClientRecord;
namespace at = listed_client_at;

// Each field follows the one before it directly in the record.
static_assert(at::kAddress == at::kFirstName + R::kFirstNameSize);
static_assert(at::kTelephone ==
              at::kAddress + kAddressLines * R::kAddressSize + kCatSlots * R::kCatColourSize);
static_assert(at::kVet == at::kTelephone + R::kTelephoneSize);
static_assert(at::kSurname == at::kVet + R::kVetSize);
static_assert(at::kCatName == at::kSurname + R::kSurnameSize + R::kReserved1Size);
static_assert(at::kMobile == at::kCatName + kCatSlots * (R::kCatNameSize + R::kCatBreedSize) +
                                 4 * R::kVisitDateSize + kNoteLines * R::kNoteSize + R::kEmailSize);
static_assert(at::kInactive ==
              at::kMobile + R::kMobileSize + R::kReserved2Size + 3 * kCatSlots * 4 + 4);
static_assert(at::kInactive + 4 <= R::kSize);

std::string_view Text(std::string_view bytes, std::size_t offset, std::size_t size) {
    if (offset >= bytes.size()) {
        return {};
    }
    const std::string_view field = bytes.substr(offset, size);
    return field.substr(0, field.find('\0'));
}

std::int32_t Int32(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4 && offset + i < bytes.size(); ++i) {
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i]))
                 << (8 * i);
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

ListedClient ListedClientOf(std::string_view bytes, bool withCats) {
    ListedClient c;
    c.firstName = Text(bytes, at::kFirstName, R::kFirstNameSize);
    c.surname = Text(bytes, at::kSurname, R::kSurnameSize);
    c.telephone = Text(bytes, at::kTelephone, R::kTelephoneSize);
    c.vet = Text(bytes, at::kVet, R::kVetSize);
    c.mobile = Text(bytes, at::kMobile, R::kMobileSize);
    for (std::size_t i = 0; i < kAddressLines; ++i) {
        c.address[i] = Text(bytes, at::kAddress + i * R::kAddressSize, R::kAddressSize);
    }
    for (std::size_t i = 0; i < kCatSlots && withCats; ++i) {
        c.catName[i] = Text(bytes, at::kCatName + i * R::kCatNameSize, R::kCatNameSize);
    }
    c.inactive = Int32(bytes, at::kInactive);
    return c;
}

CatNameArea CatNameAreaOf(std::string_view bytes) {
    CatNameArea area;
    if (bytes.size() > at::kCatName) {
        const std::size_t n = std::min(area.bytes_.size(), bytes.size() - at::kCatName);
        std::memcpy(area.bytes_.data(), bytes.data() + at::kCatName, n);
    }
    const std::string_view copied(area.bytes_.data(), area.bytes_.size());
    for (std::size_t slot = 0; slot < kCatSlots; ++slot) {
        area.sizes_[slot] =
            static_cast<std::uint8_t>(Text(copied, slot * R::kCatNameSize, R::kCatNameSize).size());
    }
    return area;
}

ListedClient ListedClientOf(const ClientRecord& record) {
    ListedClient c;
    c.firstName = record.firstName;
    c.surname = record.surname;
    c.telephone = record.telephone;
    c.vet = record.vet;
    c.mobile = record.mobile;
    std::copy(record.address.begin(), record.address.end(), c.address.begin());
    std::copy(record.catName.begin(), record.catName.end(), c.catName.begin());
    c.inactive = record.inactive;
    return c;
}

}  // namespace pawlodge
