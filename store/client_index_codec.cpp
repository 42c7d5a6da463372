// The byte layout of the two client index files and its one codec.

#include <algorithm>

#include "store/byte_codec.h"
#include "store/client_index.h"

namespace pawlodge {

namespace {

using E = ClientIndexEntry;
using I = ClientIndex;

// Offsets within one entry, counted from its first byte; the codec adds them to the entry's own
// start.
constexpr std::size_t kEntrySurnameAt = 0;
constexpr std::size_t kEntryStemAt = 25;
static_assert(kEntryStemAt == kEntrySurnameAt + E::kSurnameSize);
static_assert(E::kSize == kEntryStemAt + E::kStemSize);

constexpr std::size_t kFormatStampAt = 0;
constexpr std::size_t kCountAt = 4;
constexpr std::size_t kPrintDialogOptionAt = 8;
constexpr std::size_t kLastAccountNumberAt = 12;
// The entries follow four 32-bit numbers, so entry n starts at 16 + n * E::kSize.
constexpr std::size_t kEntriesAt = 16;
static_assert(I::kSize == kEntriesAt + I::kSlots * E::kSize);

}  // namespace

// Brings any count into 0..kCapacity without changing the index: -1 gives 0.
int UsedEntryCount(const ClientIndex& index) {
    return std::clamp(index.count, 0, ClientIndex::kCapacity);
}

std::string EncodeClientIndex(const ClientIndex& index) {
    ByteWriter w(I::kSize);
    w.Int32(kFormatStampAt, index.formatStamp);
    // Written as held; the clamp is applied when decoding.
    w.Int32(kCountAt, index.count);
    w.Int32(kPrintDialogOptionAt, index.printDialogOption);
    w.Int32(kLastAccountNumberAt, index.lastAccountNumber);
    // Slots at or past `count` are written too, so the image has one fixed size and their contents
    // survive a load and save.
    for (std::size_t slot = 0; slot < I::kSlots; ++slot) {
        const std::size_t at = kEntriesAt + slot * E::kSize;
        w.Text(at + kEntrySurnameAt, E::kSurnameSize, index.entries[slot].surname);
        w.Text(at + kEntryStemAt, E::kStemSize, index.entries[slot].stem);
    }
    return std::move(w).bytes();
}

ClientIndex DecodeClientIndex(std::string_view bytes) {
    // Bytes after the fixed size are ignored; starting at 0, substr accepts even an empty input.
    const ByteReader in(bytes.substr(0, I::kSize));
    ClientIndex index;
    in.Int32(kFormatStampAt, index.formatStamp);
    in.Int32(kCountAt, index.count);
    in.Int32(kPrintDialogOptionAt, index.printDialogOption);
    in.Int32(kLastAccountNumberAt, index.lastAccountNumber);
    for (std::size_t slot = 0; slot < I::kSlots; ++slot) {
        const std::size_t at = kEntriesAt + slot * E::kSize;
        in.Text(at + kEntrySurnameAt, E::kSurnameSize, index.entries[slot].surname);
        in.Text(at + kEntryStemAt, E::kStemSize, index.entries[slot].stem);
    }
    // A damaged count (a past index may hold -1) must not reach past the slots.
    index.count = UsedEntryCount(index);
    return index;
}

// Reads the count without decoding any entry and leaves it unclamped: a stored -1 comes back as
// -1, where DecodeClientIndex would report 0.
std::int32_t StoredIndexCount(std::string_view bytes) {
    std::int32_t count = 0;
    ByteReader(bytes).Int32(kCountAt, count);
    return count;
}

}  // namespace pawlodge
