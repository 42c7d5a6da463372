#pragma once
// The two client indexes, "FIDEX.CTL" (active clients) and "OFIDEX.CTL" (past
// clients): surname plus file stem per entry in slots 1..count, surname order.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "store/record_file.h"
#include "ui/collator.h"
#include "ui/file_system.h"

namespace pawlodge {

inline constexpr std::string_view kClientIndexFileName = "FIDEX.CTL";
inline constexpr std::string_view kPastClientIndexFileName = "OFIDEX.CTL";

// formatStamp of a data set written by the separate update program; 0 = an
// index created by this program.
inline constexpr std::int32_t kCurrentFormatStamp = 260909;

struct ClientIndexEntry {
    static constexpr std::size_t kSize = 34;
    static constexpr std::size_t kSurnameSize = 25;
    static constexpr std::size_t kStemSize = 9;

    std::string surname;
    std::string stem;

    friend bool operator==(const ClientIndexEntry&, const ClientIndexEntry&) = default;
};

struct ClientIndex {
    static constexpr std::size_t kSize = 20416;
    static constexpr int kSlots = 600;     // slot 0 is never used
    static constexpr int kCapacity = 599;  // slots 1..599

    std::int32_t formatStamp = 0;
    // Entries in use are slots 1..count. Decoding keeps it within 0..kCapacity.
    std::int32_t count = 0;
    std::int32_t printDialogOption = 0;  // 0 never, 1 every time, 2 first print only
    std::int32_t lastAccountNumber = 0;  // 0 = no account issued yet
    std::array<ClientIndexEntry, kSlots> entries{};

    friend bool operator==(const ClientIndex&, const ClientIndex&) = default;
};

// The past index has the same layout; its header words at 8 and 12 mean nothing.
using PastClientIndex = ClientIndex;

std::string EncodeClientIndex(const ClientIndex& index);
// A count below 0 reads as 0 and one above 599 as 599.
ClientIndex DecodeClientIndex(std::string_view bytes);
// The `count` word as an index file's bytes hold it (the decoded index keeps
// it in range).
std::int32_t StoredIndexCount(std::string_view bytes);

// Slots in use, kept within 0..kCapacity whatever `count` holds.
int UsedEntryCount(const ClientIndex& index);

// --- active index ---

struct ClientIndexLoad {
    ClientIndex index;
    ReadStatus status = ReadStatus::Missing;
    std::int32_t storedCount = 0;  // the file's own count word, when it was read
    WriteResult created;           // the new empty "FIDEX.CTL" written when the file was missing
};

// Reads "FIDEX.CTL". When it is missing, the index is empty with
// printDialogOption 1 and written to a new "FIDEX.CTL". When it exists but
// cannot be read, the same empty index is returned but nothing is written.
ClientIndexLoad LoadClientIndex(FileSystem& files, std::string_view dataDirectory);

// Orders slots 1..count by surname (stable: equal surnames keep their order)
// and empties slot 0.
void SortClientIndex(ClientIndex& index, const Collator& collator);
// SortClientIndex, then writes "FIDEX.CTL".
WriteResult SortAndSaveClientIndex(FileSystem& files, std::string_view dataDirectory,
                                   ClientIndex& index, const Collator& collator);
// Writes "FIDEX.CTL" as it is (no sort).
WriteResult SaveClientIndex(FileSystem& files, std::string_view dataDirectory,
                            const ClientIndex& index);

// Fills slot count+1 with the entry (texts cut to their fields). False, and
// nothing changes, when the index already holds 599 entries.
[[nodiscard]] bool AppendClientEntry(ClientIndex& index, std::string_view surname,
                                     std::string_view stem);
// Moves the slots above `position` down by one. False when `position` is not
// in 1..count.
bool RemoveClientEntry(ClientIndex& index, int position);
// The entry at `position` 1..count; an empty entry otherwise.
ClientIndexEntry ClientEntry(const ClientIndex& index, int position);
// True when a slot 1..count has exactly this stem (case-sensitive).
bool StemInUse(const ClientIndex& index, std::string_view stem);

// --- past index (working copies) ---

// Reads "OFIDEX.CTL"; when it is missing an empty file (no bytes) is created
// first. An empty file gives an empty index.
PastClientIndex LoadPastClientIndex(FileSystem& files, std::string_view dataDirectory);
// Sorts the working copy as SortClientIndex does and writes "OFIDEX.CTL".
WriteResult SavePastClientIndex(FileSystem& files, std::string_view dataDirectory,
                                PastClientIndex& pastIndex, const Collator& collator);
// First position 1..count whose stem equals `stem` ignoring letter case; -1 when none.
int FindPastEntryByStem(const PastClientIndex& pastIndex, std::string_view stem);

// --- moves between the indexes ---

enum class IndexChangeStatus {
    Done,
    NoSuchEntry,  // the position is not in 1..count
    TargetFull,   // the receiving index already holds 599 entries
    WriteFailed,  // see `write`
};

struct IndexChange {
    IndexChangeStatus status = IndexChangeStatus::Done;
    WriteResult write;  // the failed write when status is WriteFailed
    bool ok() const { return status == IndexChangeStatus::Done; }
};

// Files the active entry at `position` in the past index, then removes it from
// the active index (sorted and saved). The client's files stay. When the past
// index cannot be written nothing changes; once it is written the resident
// index drops the client even if its own write then fails (the next save of
// the index catches up).
IndexChange MoveClientToPast(FileSystem& files, std::string_view dataDirectory, ClientIndex& index,
                             int position, const Collator& collator);
// Puts the past entry at `pastPosition` back into the active index (sorted and
// saved), then removes it from the past index. When the active index cannot be
// written nothing changes, the resident index included.
IndexChange RestorePastClient(FileSystem& files, std::string_view dataDirectory, ClientIndex& index,
                              int pastPosition, const Collator& collator);
// Removes the past entry at `pastPosition` for good.
IndexChange RemovePastEntry(FileSystem& files, std::string_view dataDirectory, int pastPosition,
                            const Collator& collator);

}  // namespace pawlodge
