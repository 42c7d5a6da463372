#pragma once
// Little-endian fields at fixed offsets of a record image.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace pawlodge {

// Text cut to what a NUL-terminated field of `fieldSize` bytes holds.
std::string FitText(std::string_view text, std::size_t fieldSize);

// Writes fields into a zero-filled image of a fixed size. A field that would
// run past the end of the image is cut at the end.
class ByteWriter {
  public:
    explicit ByteWriter(std::size_t size) : bytes_(size, '\0') {}

    void Int32(std::size_t offset, std::int32_t value);
    void Float(std::size_t offset, float value);
    void Byte(std::size_t offset, char value);
    // At most fieldSize - 1 characters, then NUL padding up to fieldSize.
    void Text(std::size_t offset, std::size_t fieldSize, std::string_view text);
    // Raw bytes as they are, cut or zero padded to fieldSize.
    void Bytes(std::size_t offset, std::size_t fieldSize, std::string_view raw);
    // Places an encoded sub-record.
    void Record(std::size_t offset, std::string_view encoded);

    const std::string& bytes() const& { return bytes_; }
    std::string bytes() && { return std::move(bytes_); }

  private:
    void Put(std::size_t offset, const char* data, std::size_t count);
    std::string bytes_;
};

// Reads fields from a record image that may be shorter than the record: a
// field that starts at or past the end of the input is left as it was (the
// cleared value); one that is cut by the end reads as if zero bytes followed.
class ByteReader {
  public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    bool Covers(std::size_t offset) const { return offset < bytes_.size(); }
    void Int32(std::size_t offset, std::int32_t& field) const;
    void Float(std::size_t offset, float& field) const;
    void Byte(std::size_t offset, char& field) const;
    // Up to the first NUL, or the whole field when there is none.
    void Text(std::size_t offset, std::size_t fieldSize, std::string& field) const;
    // The field's bytes as they are, without trailing zero bytes (so an all-zero
    // area reads as empty).
    void Bytes(std::size_t offset, std::size_t fieldSize, std::string& field) const;
    // The bytes of a sub-record (possibly fewer than `size`); empty past the end.
    std::string_view Slice(std::size_t offset, std::size_t size) const;

  private:
    std::string_view bytes_;
};

// The same fields read in place, for a scan that needs a few fields of many
// records: texts are views into `bytes`. As with ByteReader, a field past the
// end reads as cleared (0 or empty) and one cut by the end as if zero bytes
// followed. Inline, so that a walk over the register pays no call per field.
namespace field_bytes {

// The text of a NUL-terminated field: up to its first NUL, at most `size` bytes.
inline std::string_view Text(std::string_view bytes, std::size_t offset, std::size_t size) {
    if (offset >= bytes.size()) {
        return {};
    }
    const std::string_view field = bytes.substr(offset, size);
    return field.substr(0, field.find('\0'));
}

inline std::uint32_t Word(std::string_view bytes, std::size_t offset) {
    unsigned char raw[4] = {0, 0, 0, 0};
    if (offset < bytes.size()) {
        if (bytes.size() - offset >= 4) {
            std::memcpy(raw, bytes.data() + offset, 4);  // a plain load, not a call
        } else {
            std::memcpy(raw, bytes.data() + offset, bytes.size() - offset);
        }
    }
    return static_cast<std::uint32_t>(raw[0]) | (static_cast<std::uint32_t>(raw[1]) << 8) |
           (static_cast<std::uint32_t>(raw[2]) << 16) | (static_cast<std::uint32_t>(raw[3]) << 24);
}

inline std::int32_t Int32(std::string_view bytes, std::size_t offset) {
    return static_cast<std::int32_t>(Word(bytes, offset));
}

inline float Float(std::string_view bytes, std::size_t offset) {
    return std::bit_cast<float>(Word(bytes, offset));
}

}  // namespace field_bytes

}  // namespace pawlodge
