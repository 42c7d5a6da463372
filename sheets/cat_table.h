#pragma once
// The table of the cat list: one entry per named cat of every client read,
// sorted by cat name with the collator as a stable sort of the table in
// register order would leave it (client by client, slot by slot; names that
// compare equal keep that order). Each distinct name is ranked once.

#include <cstdint>
#include <string_view>
#include <vector>

namespace pawlodge {

class Collator;

// An entry: the client (its place among the clients added, from 0) and the
// cat's slot.
struct CatPlace {
    int client = 0;
    int slot = 0;
};

class CatTable {
  public:
    explicit CatTable(const Collator& collator) : collator_(collator) {}

    // Room for this many entries.
    void Reserve(std::size_t entries) {
        places_.reserve(entries);
        nameOfPlace_.reserve(entries);
    }

    // Adds the next entry in register order. `name` is not empty and must
    // stay valid as long as the table. The number of the name: the same for
    // the same name.
    int Add(int client, int slot, std::string_view name);

    // True when the entry added last will be the last one of the sorted table,
    // as far as the entries added so far go.
    bool AddedLastSortsLast() const { return addedLastSortsLast_; }

    std::vector<CatPlace> Sorted() const;

  private:
    // The number of a name, a new number when it is new.
    int NameNumber(std::string_view name, bool& added);

    const Collator& collator_;
    std::vector<std::string_view> names_;  // the distinct names, first seen first
    std::vector<std::uint64_t> keys_;      // each name's first 16 bytes as two words
    // Open addressing: each slot holds a name's number plus one (0: empty).
    std::vector<std::int32_t> slots_;
    std::vector<CatPlace> places_;
    std::vector<int> nameOfPlace_;
    // The names that sort last so far (all equal for the collator).
    std::vector<char> sortsLast_;
    std::vector<int> lastNames_;
    bool addedLastSortsLast_ = false;
};

}  // namespace pawlodge
