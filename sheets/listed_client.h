#pragma once
// The fields of a client record that the client lists print, read straight
// from the bytes of its file: a walk over the whole register reads each file
// once and decodes only these, not every field of every record. The views
// point into the bytes (or the record) they were taken from. As with a
// decoded record, a field past the end of a short file reads as empty and one
// cut by the end as if zero bytes followed.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "store/client_record.h"

namespace pawlodge {

struct ListedClient {
    std::string_view firstName;
    std::string_view surname;
    std::string_view telephone;
    std::string_view vet;
    std::string_view mobile;  // the typed number followed by "::"
    std::array<std::string_view, kAddressLines> address{};
    std::array<std::string_view, kCatSlots> catName{};
    std::int32_t inactive = 0;
};

// The six cat names copied from a record file, as they lie in it.
class CatNameArea {
  public:
    std::string_view Name(std::size_t slot) const {
        return {bytes_.data() + slot * ClientRecord::kCatNameSize, sizes_[slot]};
    }
    std::array<std::string_view, kCatSlots> Names() const {
        std::array<std::string_view, kCatSlots> names;
        for (std::size_t slot = 0; slot < kCatSlots; ++slot) {
            names[slot] = Name(slot);
        }
        return names;
    }

  private:
    friend CatNameArea CatNameAreaOf(std::string_view recordBytes);
    std::array<char, kCatSlots * ClientRecord::kCatNameSize> bytes_{};
    std::array<std::uint8_t, kCatSlots> sizes_{};
};
CatNameArea CatNameAreaOf(std::string_view recordBytes);

// The fields of a record file's bytes; the cat names only `withCats`.
ListedClient ListedClientOf(std::string_view recordBytes, bool withCats = true);
// The same fields of a decoded record (which must outlive them).
ListedClient ListedClientOf(const ClientRecord& record);
ListedClient ListedClientOf(const ClientRecord&& record) = delete;

}  // namespace pawlodge
