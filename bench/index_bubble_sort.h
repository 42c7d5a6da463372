#pragma once
// The index sort written out as the plain bubble sort of the register's
// first programs: passes over adjacent slots 1..count, exchanging a pair when
// the first surname comes after the second, each pass one slot shorter,
// stopping after a pass without exchanges. Equal surnames never exchange, so
// it gives the same order as SortClientIndex; the benchmarks time the two.

#include "store/client_index.h"
#include "ui/collator.h"

namespace pawlodge {

void BubbleSortClientIndex(ClientIndex& index, const Collator& collator);

}  // namespace pawlodge
