#pragma once
// Little-endian fields at fixed offsets of a record image.

#include <cstddef>
#include <cstdint>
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

}  // namespace pawlodge
