#pragma once
// Record images built byte by byte at the documented offsets, independent of
// the codecs, for the record tests.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace pawlodge::testing {

class Image {
  public:
    explicit Image(std::size_t size) : bytes_(size, '\0') {}

    Image& Int(std::size_t offset, std::int32_t value) {
        const auto u = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i) {
            bytes_.at(offset + i) = static_cast<char>((u >> (8 * i)) & 0xFF);
        }
        return *this;
    }
    Image& Float(std::size_t offset, float value) {
        std::uint32_t u = 0;
        std::memcpy(&u, &value, 4);
        return Int(offset, static_cast<std::int32_t>(u));
    }
    // The characters only; the image is zero filled, so the terminator follows.
    Image& Text(std::size_t offset, std::string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            bytes_.at(offset + i) = text[i];
        }
        return *this;
    }
    Image& Byte(std::size_t offset, char value) {
        bytes_.at(offset) = value;
        return *this;
    }

    const std::string& bytes() const { return bytes_; }

  private:
    std::string bytes_;
};

// A text of exactly `length` characters, different for each seed, to fill a
// field to the brim so that a wrong offset or size shows in a round trip.
inline std::string Brimful(std::size_t length, int seed) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        text += static_cast<char>('A' + (seed * 7 + static_cast<int>(i)) % 26);
    }
    return text;
}

}  // namespace pawlodge::testing
