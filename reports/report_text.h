#pragma once
// Text made with a C library format, as the reports word their lines
// ("\t%d.    \xA3 %.02f\t%s  %s" and the like), and the small joins the lines
// are made of. The result is never cut; the page cuts its lines itself.

#include <array>
#include <string>
#include <string_view>

namespace pawlodge {

[[gnu::format(printf, 1, 2)]] std::string ReportText(const char* format, ...);

// The texts of `parts` that `keep` accepts, in order, joined by ", ".
template <typename Parts, typename Keep>
std::string JoinNames(const Parts& parts, Keep keep) {
    std::string joined;
    for (const std::string& part : parts) {
        if (!keep(part)) {
            continue;
        }
        if (!joined.empty()) {
            joined += ", ";
        }
        joined += part;
    }
    return joined;
}

}  // namespace pawlodge
