/*
 * Checks the order in which names are sorted, with text given as Windows-1252 bytes. Letters
 * decide first, and punctuation, case and accents matter only between names whose letters are
 * equal. The tests cover whole lists, single pairs in both directions and names of 300 characters
 * and more.
 */
#include "ui/collator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace pawlodge {
namespace {

using ::testing::ElementsAreArray;

std::vector<std::string> Sorted(std::vector<std::string> names) {
    const std::unique_ptr<Collator> collator = MakeNameCollator();
    // A stable sort leaves names that compare as equal in their input order. Sorting the same list
    // forwards and reversed therefore gives two different results if the collator fails to tell
    // two of the names apart.
    std::stable_sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        return collator->Compare(a, b) < 0;
    });
    return names;
}

TEST(CollatorTest, SortsSurnamesAlphabeticallyWithPunctuationIgnored) {
    const std::vector<std::string> expected = {"Leeds",  "Lee-Jones", "Oneil", "O'Neil",
                                               "Onions", "smith",     "Smith"};
    std::vector<std::string> shuffled = {"Smith", "O'Neil", "Onions", "Lee-Jones",
                                         "smith", "Leeds",  "Oneil"};
    EXPECT_THAT(Sorted(shuffled), ElementsAreArray(expected));
    std::reverse(shuffled.begin(), shuffled.end());
    EXPECT_THAT(Sorted(shuffled), ElementsAreArray(expected));
}

TEST(CollatorTest, ComparesWindows1252Text) {
    const std::unique_ptr<Collator> collator = MakeNameCollator();
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    const Case cases[] = {
        {"Oneil", "O\x92Neil", -1},     // typographic apostrophe is punctuation too
        {"Leejones", "Lee-Jones", -1},  // only the case of J tells them apart
        {"St. John", "Stjohn", 1},     {"\xc9mile", "Emile", 1},  // accent after the plain letter
        {"\xc9mile", "Emily", -1},    // ... but only where the letters are equal
        {"\xd8stergaard", "Oz", -1},  // O with stroke among the Os
        {"Smith", "Smith", 0},         {"", "A", -1},
    };
    for (const Case& c : cases) {
        const int result = collator->Compare(c.a, c.b);
        // Reduces the result to -1, 0 or 1, so the table does not depend on its size.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
        // Swapping the names must give the exact negative, which is stricter than an opposite
        // sign.
        EXPECT_EQ(collator->Compare(c.b, c.a), -result) << c.b << " vs " << c.a;
    }
}

TEST(CollatorTest, LongNamesCompareInFull) {
    const std::unique_ptr<Collator> collator = MakeNameCollator();
    const std::string longName(300, 'a');
    // The names differ only in their 301st character, so a comparison that stopped at a shorter
    // limit would call them equal.
    EXPECT_LT(collator->Compare(longName + "a", longName + "b"), 0);
    EXPECT_EQ(collator->Compare(longName, longName), 0);
}

}  // namespace
}  // namespace pawlodge
