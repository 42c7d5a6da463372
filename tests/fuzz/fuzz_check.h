#pragma once
// What a fuzz target does when a property does not hold: tell it and stop, so
// libFuzzer keeps the input as a finding.

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace pawlodge::fuzz {

inline void Require(bool holds, std::string_view what) {
    if (!holds) {
        std::fprintf(stderr, "property failed: %.*s\n", static_cast<int>(what.size()), what.data());
        std::abort();
    }
}

}  // namespace pawlodge::fuzz
