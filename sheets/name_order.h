#pragma once
// The collator's order of many distinct names with few comparisons: the
// names are first put in a cheap byte order that usually agrees with the
// collator (letters without case, digits, other characters as they are,
// blanks and punctuation left out), then each is placed by the collator,
// checked against the one before it and found by halving when it is out of
// place. The result is the collator's order whatever the names are; only
// the number of comparisons depends on how well the two orders agree.

#include <string_view>
#include <vector>

namespace pawlodge {

class Collator;

// The indexes of `names` in the collator's order (names that compare equal
// next to each other, in no particular order among themselves).
std::vector<int> CollatedOrder(const Collator& collator,
                               const std::vector<std::string_view>& names);

}  // namespace pawlodge
