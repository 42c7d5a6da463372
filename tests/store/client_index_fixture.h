#pragma once
// Indexes built from (surname, stem) pairs and read back as their stems, for
// the client index tests.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/client_index.h"
#include "ui/collator.h"

namespace pawlodge::testing {

// Plain byte order: enough where the order itself is not under test.
class ByteCollator : public Collator {
  public:
    int Compare(std::string_view a, std::string_view b) const override { return a.compare(b); }
};

inline ClientIndex IndexOf(const std::vector<std::pair<std::string, std::string>>& entries) {
    ClientIndex index;
    for (const auto& [surname, stem] : entries) {
        EXPECT_TRUE(AppendClientEntry(index, surname, stem));
    }
    return index;
}

inline std::vector<std::string> Stems(const ClientIndex& index) {
    std::vector<std::string> stems;
    for (int p = 1; p <= UsedEntryCount(index); ++p) {
        stems.push_back(ClientEntry(index, p).stem);
    }
    return stems;
}

}  // namespace pawlodge::testing
