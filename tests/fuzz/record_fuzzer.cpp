// Any bytes as one record file: the decoder reads them without reading past
// them, and the record it makes is written back whole and stays as it is
// when read and written again. Built once per codec (PAWLODGE_FUZZ_CODEC).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/record_codecs.h"

namespace {

const pawlodge::fuzz::RecordCodec& Codec() {
    static const pawlodge::fuzz::RecordCodec* codec = [] {
        for (const auto& c : pawlodge::fuzz::kRecordCodecs) {
            if (c.name == PAWLODGE_FUZZ_CODEC) {
                return &c;
            }
        }
        return static_cast<const pawlodge::fuzz::RecordCodec*>(nullptr);
    }();
    pawlodge::fuzz::Require(codec != nullptr, "no codec named " PAWLODGE_FUZZ_CODEC);
    return *codec;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The bytes are copied so that a read past the end is a read past a heap
    // block of exactly the file's size, which AddressSanitizer sees.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string problem = pawlodge::fuzz::CheckRewrite(Codec(), bytes);
    pawlodge::fuzz::Require(problem.empty(), problem);
    return 0;
}
