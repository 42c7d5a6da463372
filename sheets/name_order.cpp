#include "sheets/name_order.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "ui/collator.h"

namespace pawlodge {

namespace {

// Letters folded to lower case, digits and non-ASCII bytes kept, blanks and
// ASCII punctuation (which the collator passes over) left out; the first
// eight such characters packed into one number, most significant first.
std::uint64_t FoldedPrefix(std::string_view name) {
    std::uint64_t key = 0;
    int kept = 0;
    for (const char c : name) {
        auto u = static_cast<unsigned char>(c);
        if (u >= 'A' && u <= 'Z') {
            u = static_cast<unsigned char>(u - 'A' + 'a');
        } else if (!((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u >= 0x80)) {
            continue;
        }
        key = (key << 8) | u;
        if (++kept == 8) {
            break;
        }
    }
    return kept == 0 ? 0 : key << (8 * (8 - kept));  // a shift by 64 is undefined
}

}  // namespace

std::vector<int> CollatedOrder(const Collator& collator,
                               const std::vector<std::string_view>& names) {
    // The rough order: by the folded prefix, then by the bytes.
    const std::size_t n = names.size();
    std::vector<std::pair<std::uint64_t, int>> keyed(n);
    for (std::size_t i = 0; i < n; ++i) {
        keyed[i] = {FoldedPrefix(names[i]), static_cast<int>(i)};
    }
    std::sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
        if (a.first != b.first) {
            return a.first < b.first;
        }
        return names[static_cast<std::size_t>(a.second)] <
               names[static_cast<std::size_t>(b.second)];
    });

    auto before = [&](int a, int b) {
        return collator.Compare(names[static_cast<std::size_t>(a)],
                                names[static_cast<std::size_t>(b)]) < 0;
    };
    std::vector<int> order;
    order.reserve(n);
    for (const auto& [key, name] : keyed) {
        if (order.empty() || !before(name, order.back())) {
            order.push_back(name);
            continue;
        }
        const auto at = std::upper_bound(order.begin(), order.end(), name, before);
        order.insert(at, name);
    }
    return order;
}

}  // namespace pawlodge
