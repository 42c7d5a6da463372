/*
 * Turns record fields into little-endian bytes at fixed offsets and back, independent of the
 * host's byte order. Every write ends in Put, which cuts at the end of the image, and every read
 * first checks that the field's offset lies within the input. Neither direction reports an error:
 * a write beyond the end is dropped, and a read beyond it leaves the caller's field unchanged.
 */
#include "store/byte_codec.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace pawlodge {

namespace {

// The length of `raw` without its trailing zero bytes, eight at a time (the
// reserved areas are hundreds of zero bytes).
std::size_t WithoutTrailingZeros(std::string_view raw) {
    std::size_t end = raw.size();
    while (end >= 8) {
        std::uint64_t word = 0;
        // Copying avoids an unaligned read, and byte order is irrelevant because the word is only
        // compared with zero. For 20 bytes whose last non-zero byte is at index 5, end goes from
        // 20 to 12, the next word stops the loop, and the byte loop below brings end down to 6.
        std::memcpy(&word, raw.data() + end - 8, 8);
        if (word != 0) {
            break;
        }
        end -= 8;
    }
    while (end > 0 && raw[end - 1] == '\0') {
        --end;
    }
    return end;
}

void LittleEndian(std::uint32_t value, char out[4]) {
    for (int i = 0; i < 4; ++i) {
        out[i] = static_cast<char>((value >> (8 * i)) & 0xFFu);
    }
}

}  // namespace

std::string FitText(std::string_view text, std::size_t fieldSize) {
    // Without this check, fieldSize - 1 would wrap to a huge value and nothing would be cut.
    if (fieldSize == 0) {
        return {};
    }
    // With no NUL in the text, find gives npos, the largest size, so min picks fieldSize - 1. A
    // 25-byte field therefore holds at most 24 characters.
    text = text.substr(0, std::min(text.find('\0'), fieldSize - 1));
    return std::string(text);
}

void ByteWriter::Put(std::size_t offset, const char* data, std::size_t count) {
    // Must come before the subtraction below, which would wrap for an offset past the end.
    if (offset >= bytes_.size()) {
        return;
    }
    std::memcpy(bytes_.data() + offset, data, std::min(count, bytes_.size() - offset));
}

void ByteWriter::Int32(std::size_t offset, std::int32_t value) {
    char raw[4];
    LittleEndian(static_cast<std::uint32_t>(value), raw);
    Put(offset, raw, 4);
}

void ByteWriter::Float(std::size_t offset, float value) {
    char raw[4];
    LittleEndian(std::bit_cast<std::uint32_t>(value), raw);
    Put(offset, raw, 4);
}

void ByteWriter::Byte(std::size_t offset, char value) {
    Put(offset, &value, 1);
}

void ByteWriter::Text(std::size_t offset, std::size_t fieldSize, std::string_view text) {
    std::string fitted = FitText(text, fieldSize);
    // The padding is written too, so a shorter text fully replaces a longer one put in the same
    // field earlier.
    fitted.resize(fieldSize, '\0');
    Put(offset, fitted.data(), fitted.size());
}

void ByteWriter::Bytes(std::size_t offset, std::size_t fieldSize, std::string_view raw) {
    // Unlike Text, this writes no padding: the zeros after a short value are those of the fresh
    // image, so writing a field twice can leave the tail of the first value.
    Put(offset, raw.data(), std::min(raw.size(), fieldSize));
}

void ByteWriter::Record(std::size_t offset, std::string_view encoded) {
    Put(offset, encoded.data(), encoded.size());
}

void ByteReader::Int32(std::size_t offset, std::int32_t& field) const {
    // Only the first byte has to be present. If two of the four bytes are there, say 05 01, the
    // missing ones count as zero and the value is 0x0105 = 261.
    if (Covers(offset)) {
        field = field_bytes::Int32(bytes_, offset);
    }
}

void ByteReader::Float(std::size_t offset, float& field) const {
    if (Covers(offset)) {
        field = field_bytes::Float(bytes_, offset);
    }
}

void ByteReader::Byte(std::size_t offset, char& field) const {
    if (Covers(offset)) {
        field = bytes_[offset];
    }
}

void ByteReader::Text(std::size_t offset, std::size_t fieldSize, std::string& field) const {
    if (!Covers(offset)) {
        return;
    }
    const char* text = bytes_.data() + offset;
    const std::size_t room = std::min(fieldSize, bytes_.size() - offset);
    // Most texts are a few letters at the front of their field: a plain loop
    // finds their end sooner than a library call.
    std::size_t length = 0;
    while (length < room && text[length] != '\0') {
        ++length;
    }
    field.assign(text, length);  // into the field's own buffer
}

void ByteReader::Bytes(std::size_t offset, std::size_t fieldSize, std::string& field) const {
    if (!Covers(offset)) {
        return;
    }
    // substr shortens the view by itself when the input ends inside the field.
    const std::string_view raw = bytes_.substr(offset, fieldSize);
    // Trailing zero bytes are what an empty field is padded with.
    field.assign(raw.data(), WithoutTrailingZeros(raw));
}

std::string_view ByteReader::Slice(std::size_t offset, std::size_t size) const {
    if (!Covers(offset)) {
        return {};
    }
    return bytes_.substr(offset, size);
}

}  // namespace pawlodge
