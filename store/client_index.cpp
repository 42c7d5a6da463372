// The resident index of active clients.

#include <algorithm>

#include "store/byte_codec.h"
#include "store/client_index.h"
#include "store/data_folder.h"

namespace pawlodge {

ClientIndexLoad LoadClientIndex(FileSystem& files, std::string_view dataDirectory) {
    const std::string path = DataPath(dataDirectory, kClientIndexFileName);
    const ReadResult read = ReadRecordFile(files, path, ClientIndex::kSize);
    ClientIndexLoad load;
    load.status = read.status;
    if (read.ok()) {
        load.index = DecodeClientIndex(read.bytes);
        // Kept apart from the decoded index, whose count is already forced into 0..599, so a
        // caller can still see an out-of-range count.
        load.storedCount = StoredIndexCount(read.bytes);
        return load;
    }
    load.index.printDialogOption = 1;  // otherwise the empty index
    // An index that exists but cannot be read is not replaced by an empty one.
    if (read.status == ReadStatus::Missing) {
        // The status stays Missing even when this write succeeds; its outcome is reported only in
        // created.
        load.created = files.WriteFileAtomic(path, EncodeClientIndex(load.index));
    }
    return load;
}

void SortClientIndex(ClientIndex& index, const Collator& collator) {
    const auto first = index.entries.begin() + 1;
    // Uses the clamped count, so the range stays inside the array even if count itself is out of
    // range.
    const auto last = first + UsedEntryCount(index);
    const auto before = [&collator](const ClientIndexEntry& a, const ClientIndexEntry& b) {
        return collator.Compare(a.surname, b.surname) < 0;
    };
    // The index is saved in order, so at start and exit it nearly always is:
    // one pass over it tells. Stable, so entries with equal surnames keep the
    // order they were added in.
    if (!std::is_sorted(first, last, before)) {
        std::stable_sort(first, last, before);
    }
    index.entries[0] = ClientIndexEntry{};
}

WriteResult SortAndSaveClientIndex(FileSystem& files, std::string_view dataDirectory,
                                   ClientIndex& index, const Collator& collator) {
    SortClientIndex(index, collator);
    return SaveClientIndex(files, dataDirectory, index);
}

WriteResult SaveClientIndex(FileSystem& files, std::string_view dataDirectory,
                            const ClientIndex& index) {
    // Writes the entries in their present order, so after an append SortAndSaveClientIndex is the
    // call that keeps the file in surname order.
    return files.WriteFileAtomic(DataPath(dataDirectory, kClientIndexFileName),
                                 EncodeClientIndex(index));
}

bool AppendClientEntry(ClientIndex& index, std::string_view surname, std::string_view stem) {
    const int used = UsedEntryCount(index);
    if (used >= ClientIndex::kCapacity) {
        return false;
    }
    // Built on the clamped value, which also repairs a bad count: with -3, used is 0 and the entry
    // goes to slot 1 with count 1. The new entry lands at the end, not in its surname position.
    index.count = used + 1;
    ClientIndexEntry& entry = index.entries[index.count];
    // The cut leaves at most 24 characters of surname and 8 of stem.
    entry.surname = FitText(surname, ClientIndexEntry::kSurnameSize);
    entry.stem = FitText(stem, ClientIndexEntry::kStemSize);
    return true;
}

bool RemoveClientEntry(ClientIndex& index, int position) {
    const int used = UsedEntryCount(index);
    if (position < 1 || position > used) {
        return false;
    }
    // Shifting keeps the surname order, so no new sort is needed. With 5 entries and position 2,
    // slots 3 to 5 move to 2 to 4 and slot 5 is then cleared. Removing the last entry skips the
    // loop. Positions noted earlier for later entries are now one too high.
    for (int p = position; p < used; ++p) {
        index.entries[p] = index.entries[p + 1];
    }
    index.entries[used] = ClientIndexEntry{};
    index.count = used - 1;
    return true;
}

ClientIndexEntry ClientEntry(const ClientIndex& index, int position) {
    // Position 0 is refused as well, since slot 0 never holds a client.
    if (position < 1 || position > UsedEntryCount(index)) {
        return {};
    }
    return index.entries[position];
}

bool StemInUse(const ClientIndex& index, std::string_view stem) {
    const int used = UsedEntryCount(index);
    // Compares the stem uncut, while AppendClientEntry stores at most 8 characters, so a longer
    // stem does not match the entry that was appended from it.
    return std::any_of(index.entries.begin() + 1, index.entries.begin() + 1 + used,
                       [stem](const ClientIndexEntry& entry) { return entry.stem == stem; });
}

}  // namespace pawlodge
