/*
 * Collects the cats in register order and sorts them by ranking distinct names instead of
 * comparing entries. Add asks NameNumber for the name's number, found through a hash table, and
 * stores it beside the client and slot. It also tracks which names would sort last, so that this
 * can be asked after each entry without sorting. Sorted then collates the distinct names, gives
 * equal ones the same rank and places the entries by counting.
 */
#include "sheets/cat_table.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "sheets/name_order.h"
#include "ui/collator.h"

namespace pawlodge {

namespace {

// The first 16 bytes of a name as two words (zero padded): cat names fit
// whole, so most names are told apart by these alone.
struct NameKey {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
};

// Shifting the bytes in by hand gives the same words on every machine, with the first byte lowest:
// "Tom" becomes low 0x6D6F54 and high 0.
NameKey KeyOf(std::string_view name) {
    unsigned char bytes[16] = {};
    std::memcpy(bytes, name.data(), std::min<std::size_t>(name.size(), sizeof bytes));
    NameKey key;
    for (int i = 7; i >= 0; --i) {
        key.low = (key.low << 8) | bytes[i];
        key.high = (key.high << 8) | bytes[8 + i];
    }
    return key;
}

// The size is mixed in because zero padding hides it and because long names may share their first
// 16 bytes. The last shift brings high bits down, since callers keep only the low ones.
std::size_t HashOf(const NameKey& key, std::size_t size) {
    std::uint64_t h = key.low * 0x9E3779B97F4A7C15ull;
    h ^= (key.high + size) * 0xC2B2AE3D27D4EB4Full;
    return static_cast<std::size_t>(h ^ (h >> 29));
}

}  // namespace

int CatTable::NameNumber(std::string_view name, bool& added) {
    // Kept at most half full.
    if ((names_.size() + 1) * 2 > slots_.size()) {
        // Sizes stay powers of two, as the mask requires. With 512 names in 1024 slots, the next
        // call doubles the table. All names are placed anew because the mask has changed; no
        // comparison is needed, as they are distinct.
        std::vector<std::int32_t> grown(slots_.empty() ? 1024 : slots_.size() * 2, 0);
        const std::size_t mask = grown.size() - 1;
        for (std::size_t n = 0; n < names_.size(); ++n) {
            std::size_t at = HashOf(KeyOf(names_[n]), names_[n].size()) & mask;
            while (grown[at] != 0) {
                at = (at + 1) & mask;
            }
            grown[at] = static_cast<std::int32_t>(n) + 1;
        }
        slots_ = std::move(grown);
    }
    const NameKey key = KeyOf(name);
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = HashOf(key, name.size()) & mask;
    while (slots_[at] != 0) {
        const auto number = static_cast<std::size_t>(slots_[at] - 1);
        const std::string_view known = names_[number];
        // For up to 16 bytes, equal size and equal words prove the names equal; longer ones need
        // the full comparison.
        if (known.size() == name.size() && keys_[2 * number] == key.low &&
            keys_[2 * number + 1] == key.high && (name.size() <= 16 || known == name)) {
            added = false;
            return static_cast<int>(number);
        }
        at = (at + 1) & mask;
    }
    const int number = static_cast<int>(names_.size());
    slots_[at] = number + 1;
    names_.push_back(name);
    keys_.push_back(key.low);
    keys_.push_back(key.high);
    added = true;
    return number;
}

int CatTable::Add(int client, int slot, std::string_view name) {
    bool added = false;
    const int number = NameNumber(name, added);
    if (added) {
        sortsLast_.push_back(0);
        // All names in lastNames_ compare equal, so testing the first is enough. A later name
        // replaces them, an equal one joins them, an earlier one changes nothing.
        const int order =
            lastNames_.empty()
                ? 1
                : collator_.Compare(name, names_[static_cast<std::size_t>(lastNames_.front())]);
        if (order > 0) {
            for (const int previous : lastNames_) {
                sortsLast_[static_cast<std::size_t>(previous)] = 0;
            }
            lastNames_.clear();
        }
        if (order >= 0) {
            lastNames_.push_back(number);
            sortsLast_[static_cast<std::size_t>(number)] = 1;
        }
    }
    places_.push_back({client, slot});
    nameOfPlace_.push_back(number);
    addedLastSortsLast_ = sortsLast_[static_cast<std::size_t>(number)] != 0;
    return number;
}

std::vector<CatPlace> CatTable::Sorted() const {
    // Each distinct name's rank; names that compare equal share one.
    const std::vector<int> order = CollatedOrder(collator_, names_);
    std::vector<int> rank(names_.size(), 0);
    int ranks = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && collator_.Compare(names_[static_cast<std::size_t>(order[i - 1])],
                                       names_[static_cast<std::size_t>(order[i])]) != 0) {
            ++ranks;
        }
        rank[static_cast<std::size_t>(order[i])] = ranks;
    }

    // Counted out by rank, the register order kept within a rank.
    std::vector<int> start(static_cast<std::size_t>(ranks) + 2, 0);
    for (const int name : nameOfPlace_) {
        // Counting one place further on makes start[r] the first position of rank r after the
        // summing. Ranks 0, 1, 0 give starts 0, 2, 3, and the entries land at 0, 2, 1.
        ++start[static_cast<std::size_t>(rank[static_cast<std::size_t>(name)]) + 1];
    }
    for (std::size_t r = 1; r < start.size(); ++r) {
        start[r] += start[r - 1];
    }
    std::vector<CatPlace> table(places_.size());
    for (std::size_t i = 0; i < places_.size(); ++i) {
        const auto r = static_cast<std::size_t>(rank[static_cast<std::size_t>(nameOfPlace_[i])]);
        table[static_cast<std::size_t>(start[r]++)] = places_[i];
    }
    return table;
}

}  // namespace pawlodge
