/*
 * Gathers the fields that the lists print, either from the raw bytes of a record file or from a
 * decoded record, into the same ListedClient. That struct holds views, so its source must outlive
 * it. CatNameAreaOf copies the cat names instead, and its result stays usable after the file's
 * bytes are gone.
 */
#include "sheets/listed_client.h"

#include <algorithm>
#include <cstring>

#include "store/byte_codec.h"
#include "store/client_record_fields.h"
#include "store/client_record_layout.h"

namespace pawlodge {

namespace {

using R = ClientRecord;
namespace field = client_record_fields;
constexpr std::size_t kCatNameAt = client_record_layout::kCatNameAt;

}  // namespace

ListedClient ListedClientOf(std::string_view bytes, bool withCats) {
    ListedClient c;
    c.firstName = field::FirstName(bytes);
    c.surname = field::Surname(bytes);
    c.telephone = field::Telephone(bytes);
    c.vet = field::Vet(bytes);
    c.mobile = field::Mobile(bytes);
    for (int i = 0; i < kAddressLines; ++i) {
        c.address[i] = field::AddressLine(bytes, i);
    }
    // Without `withCats` the loop does not run at all and the names stay empty views.
    for (int i = 0; i < kCatSlots && withCats; ++i) {
        c.catName[i] = field::CatName(bytes, i);
    }
    c.inactive = field::Inactive(bytes);
    return c;
}

CatNameArea CatNameAreaOf(std::string_view bytes) {
    CatNameArea area;
    // Tested first because the sizes are unsigned: for a file ending before the names the
    // subtraction would wrap to a huge count. The copy stops at the shorter of the two lengths,
    // and the rest of the area keeps its zero bytes.
    if (bytes.size() > kCatNameAt) {
        const std::size_t n = std::min(area.bytes_.size(), bytes.size() - kCatNameAt);
        std::memcpy(area.bytes_.data(), bytes.data() + kCatNameAt, n);
    }
    // Measured on the copy, not on the file, so that a name cut by the end of the file is followed
    // by zeros.
    const std::string_view copied(area.bytes_.data(), area.bytes_.size());
    for (std::size_t slot = 0; slot < kCatSlots; ++slot) {
        area.sizes_[slot] = static_cast<std::uint8_t>(
            field_bytes::Text(copied, slot * R::kCatNameSize, R::kCatNameSize).size());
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
