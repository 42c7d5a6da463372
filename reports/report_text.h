#pragma once
// The texts of the reports' lines: made with FormatText, as the reports word
// them ("\t%d.    \xA3 %.02f\t%s  %s" and the like; the page cuts its lines
// itself), and the small joins the lines are made of.

#include <array>
#include <string>
#include <string_view>

#include "store/format_text.h"

namespace pawlodge {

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
