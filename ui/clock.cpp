/*
 * Gives the Clock interface the machine's time through the C library.
 */
#include "ui/clock.h"

#include <ctime>

namespace pawlodge {

std::int64_t SystemClock::Now() const { return static_cast<std::int64_t>(std::time(nullptr)); }

}  // namespace pawlodge
