/*
 * Sorts the used slots of a client index by surname in place; slot 0 stays out of the comparisons
 * and is blanked at the end.
 */
#include "bench/index_bubble_sort.h"

#include <utility>

namespace pawlodge {

void BubbleSortClientIndex(ClientIndex& index, const Collator& collator) {
    // With 4 entries last starts at 3, so the final pair is slots 3 and 4; with 0 or 1 no pass
    // runs.
    int last = UsedEntryCount(index) - 1;
    while (last > 0) {
        int swaps = 0;
        for (int i = 1; i <= last; ++i) {
            ClientIndexEntry& a = index.entries[static_cast<std::size_t>(i)];
            ClientIndexEntry& b = index.entries[static_cast<std::size_t>(i) + 1];
            if (collator.Compare(a.surname, b.surname) > 0) {
                std::swap(a, b);
                ++swaps;
            }
        }
        if (swaps == 0) {
            break;
        }
        --last;
    }
    index.entries[0] = ClientIndexEntry{};
}

}  // namespace pawlodge
