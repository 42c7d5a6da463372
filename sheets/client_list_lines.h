#pragma once
// The lines of the client address books ("cat list", "people list") and
// their pieces, put together in fixed buffers: a walk over the register
// makes thousands of them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "sheets/listed_client.h"

namespace pawlodge {

inline constexpr std::size_t kClientListLineMax = 110;

// A text of at most Max characters being put together: what goes past the
// end is cut off.
template <std::size_t Max>
class BoundedText {
  public:
    void Add(std::string_view text) {
        const std::size_t n = text.size() < Max - size_ ? text.size() : Max - size_;
        if (n > 0) {  // an empty view may carry no pointer at all
            std::memcpy(text_ + size_, text.data(), n);
            size_ += n;
        }
    }
    void Add(char c) {
        if (size_ < Max) {
            text_[size_++] = c;
        }
    }
    void Clear() { size_ = 0; }
    std::string_view View() const { return {text_, size_}; }

  private:
    char text_[Max];
    std::size_t size_ = 0;
};

using ListLine = BoundedText<kClientListLineMax>;

// The owner's cats as the cat list's lines need them: which slots hold a
// name, and for each slot the slots holding the same name.
struct CatSlots {
    std::array<std::uint8_t, kCatSlots> sameName{};  // bit j: slot j has this slot's name
    std::uint8_t named = 0;                          // bit j: slot j has a name
};
// From a number for each slot's name (equal numbers for equal names; -1
// for no name).
CatSlots CatSlotsOf(const std::array<int, kCatSlots>& nameNumbers);
CatSlots CatSlotsOf(const std::array<std::string_view, kCatSlots>& names);

// "   (%s %s)  %s,  %s, %s {%s}": the part of a cat-list line after the
// cats, the same for each of the owner's cats.
void AddCatListTail(ListLine& out, const ListedClient& owner);

// The cat-list line of the cat in `slot`: its name, then the owner's other
// cats (each name not equal to it, a "," after such a name whenever the
// next slot holds a name), then the tail; cut to 110.
std::string_view ComposeCatListLine(ListLine& line, std::size_t slot,
                                    const std::array<std::string_view, kCatSlots>& names,
                                    const CatSlots& slots, std::string_view tail);

// "%s %s   (%s) %s, %s, %s {%s}" of a client of the people list; cut to 110.
std::string_view ComposePeopleListLine(ListLine& line, const ListedClient& client);

// The same as whole texts.

// "Mob:%s" of the mobile number (the text before "::"); empty when the
// number has fewer than 2 characters.
std::string MobilePart(const ListedClient& client);
// The non-empty address lines joined by ",".
std::string AddressPart(const ListedClient& client);
// The line of the cat `catName` of `owner` in the cat list.
std::string CatListLine(std::string_view catName, const ListedClient& owner);
// The line of one client of the people list.
std::string PeopleListLine(const ListedClient& client);

}  // namespace pawlodge
