// Any text as a line's layout code: it parses into sizes, positions, a face
// and a colour the printer can use, it can be recoloured, and a page of lines
// with it is laid out and drawn.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "printing/layout_code.h"
#include "printing/page_renderer.h"
#include "printing/print_page.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/printing/recording_device.h"
#include "ui/clock.h"
#include "ui/random.h"

using pawlodge::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string code(reinterpret_cast<const char*>(data), size);
    const pawlodge::LayoutSpec layout = pawlodge::ParseLayoutCode(code);
    Require(layout.colour.size() == 3, "the colour is not three digits");
    for (const char digit : layout.colour) {
        const int value = pawlodge::ColourChannelValue(digit);
        Require(value >= 0 && value <= 254, "a colour channel out of range");
    }
    const double divisor = pawlodge::FontSizeDivisor(layout.sizeIndex);
    Require(divisor >= 2.0 && divisor <= 7.0, "a size divisor out of range");

    pawlodge::FixedClock clock(1797588000);
    pawlodge::Random random(size);
    for (int index = -1; index <= pawlodge::kRandomNameColour + 1; ++index) {
        const std::string recoloured = pawlodge::RecolourLayoutCode(code, index, random, clock);
        if (index >= 0 && index <= pawlodge::kRandomNameColour) {
            pawlodge::ParseLayoutCode(recoloured);
        } else {
            Require(recoloured == code, "an unknown colour index changed the code");
        }
    }

    pawlodge::PrintPage page;
    for (int line = 0; line < 4; ++line) {
        pawlodge::AppendPrintLine(page, code, code.substr(0, 40));
    }
    pawlodge::testing::RecordingDevice device;
    pawlodge::RenderPrintPage(page, device);
    return 0;
}
