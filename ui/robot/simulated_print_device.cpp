/*
 * Computes text sizes from the requested font alone: at 600 dpi with no size given, 100 dots high
 * and 50 wide per byte.
 */
#include "ui/robot/simulated_print_device.h"

#include <algorithm>
#include <cstdlib>

namespace pawlodge::robot {

int SimulatedPrintDevice::FontHeight() const {
    const int height = std::abs(font_.height);
    return height > 0 ? height : std::max(1, dpi_ / 6);
}

int SimulatedPrintDevice::TextWidth(std::string_view text) const {
    const int each = font_.width > 0 ? font_.width : std::max(1, FontHeight() / 2);
    return static_cast<int>(text.size()) * each;
}

}  // namespace pawlodge::robot
