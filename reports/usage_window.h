#pragma once
// The result window of Client Usage: its caption and its lines.

#include <string>
#include <vector>

#include "app/state/program.h"
#include "reports/usage_clients.h"

namespace pawlodge {

// "Financial Summary (%s to %s)" or "Days Use Summary (%s to %s)".
std::string UsageWindowCaption(const UsageOptions& options);

// The cash total, then (unless only the totals are asked for) one line per
// row whose sum is at least 1.0, numbered 1, 2, ..., or the "no accounts"
// text when the period has no row at all.
std::vector<std::string> UsageWindowLines(const UsageTable& table, const UsageOptions& options,
                                          UsageClients& clients);

}  // namespace pawlodge
