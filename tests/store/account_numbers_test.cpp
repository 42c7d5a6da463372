// The account numbers read straight from an account file's bytes are those
// of its decoded slots, for a whole file and for one cut short.

#include <gtest/gtest.h>

#include "store/account_records.h"

namespace pawlodge {
namespace {

TEST(AccountNumbersTest, AreTheNumbersOfTheDecodedSlots) {
    AccountFile file;
    file.headerWord = 77;
    for (int i = 3; i < AccountFile::kSlots; ++i) {
        file.slots[static_cast<std::size_t>(i)].accountNumber = 1000 + 7 * i - (i == 8 ? 20 : 0);
        file.slots[static_cast<std::size_t>(i)].totalDays = i;
    }
    file.slots[9].accountNumber = -5;
    const std::string bytes = EncodeAccountFile(file);
    for (const std::size_t length : {bytes.size(), std::size_t{4 + 906 * 8 + 6}, std::size_t{3}}) {
        SCOPED_TRACE(length);
        const AccountFile decoded = DecodeAccountFile(bytes.substr(0, length));
        const auto numbers = AccountNumbersOf(bytes.substr(0, length));
        for (std::size_t i = 0; i < AccountFile::kSlots; ++i) {
            EXPECT_EQ(numbers[i], decoded.slots[i].accountNumber) << i;
        }
    }
}

}  // namespace
}  // namespace pawlodge
