// Working copies of the past-client index and the moves between the indexes.

#include "store/client_index.h"
#include "store/data_folder.h"
#include "ui/ascii_case.h"

namespace pawlodge {

namespace {

// Builds the result for a step that did not succeed. The write result is filled in for WriteFailed
// and left at its default for the statuses that come before any save.
IndexChange Failed(IndexChangeStatus status, WriteResult write = {}) {
    IndexChange change;
    change.status = status;
    change.write = std::move(write);
    return change;
}

}  // namespace

PastClientIndex LoadPastClientIndex(FileSystem& files, std::string_view dataDirectory) {
    const std::string path = DataPath(dataDirectory, kPastClientIndexFileName);
    const ReadResult read = ReadRecordFile(files, path, ClientIndex::kSize);
    if (read.ok()) {
        return DecodeClientIndex(read.bytes);
    }
    if (read.status == ReadStatus::Missing) {
        // The result of creating the empty file is ignored, since the caller gets an empty index
        // whether or not it worked. This write is why loading needs a FileSystem that is not
        // const.
        files.WriteFileAtomic(path, std::string());
    }
    return PastClientIndex{};
}

WriteResult SavePastClientIndex(FileSystem& files, std::string_view dataDirectory,
                                PastClientIndex& pastIndex, const Collator& collator) {
    // Sorting is done in the caller's own index, so positions taken before this call may name
    // other clients afterwards.
    SortClientIndex(pastIndex, collator);
    return files.WriteFileAtomic(DataPath(dataDirectory, kPastClientIndexFileName),
                                 EncodeClientIndex(pastIndex));
}

int FindPastEntryByStem(const PastClientIndex& pastIndex, std::string_view stem) {
    const int used = UsedEntryCount(pastIndex);
    // Positions run from 1 to the used count, so entry 0 is not searched. With no used entries the
    // loop is skipped and the result is -1; if a stem occurs twice, the first position is
    // returned.
    for (int position = 1; position <= used; ++position) {
        if (EqualsIgnoringAsciiCase(pastIndex.entries[position].stem, stem)) {
            return position;
        }
    }
    return -1;
}

IndexChange MoveClientToPast(FileSystem& files, std::string_view dataDirectory, ClientIndex& index,
                             int position, const Collator& collator) {
    const ClientIndexEntry entry = ClientEntry(index, position);
    if (position < 1 || position > UsedEntryCount(index)) {
        return Failed(IndexChangeStatus::NoSuchEntry);
    }
    PastClientIndex past = LoadPastClientIndex(files, dataDirectory);
    if (!AppendClientEntry(past, entry.surname, entry.stem)) {
        return Failed(IndexChangeStatus::TargetFull);
    }
    // The past index is written before the client leaves the resident one, so a stop between the
    // two writes leaves the client in both files rather than in neither. If this write fails, the
    // resident index is still untouched.
    WriteResult write = SavePastClientIndex(files, dataDirectory, past, collator);
    if (!write.ok) {
        return Failed(IndexChangeStatus::WriteFailed, std::move(write));
    }
    // The past index holds the client now, so the resident index drops it even
    // if its own write fails; the next save of the index catches up.
    RemoveClientEntry(index, position);
    write = SortAndSaveClientIndex(files, dataDirectory, index, collator);
    if (!write.ok) {
        // Unlike the WriteFailed above, this one comes back with the client already gone from the
        // index in memory.
        return Failed(IndexChangeStatus::WriteFailed, std::move(write));
    }
    return {};
}

IndexChange RestorePastClient(FileSystem& files, std::string_view dataDirectory, ClientIndex& index,
                              int pastPosition, const Collator& collator) {
    // The position counts in the index as it is in the file now, so the caller must have taken it
    // from the same contents.
    PastClientIndex past = LoadPastClientIndex(files, dataDirectory);
    if (pastPosition < 1 || pastPosition > UsedEntryCount(past)) {
        return Failed(IndexChangeStatus::NoSuchEntry);
    }
    const ClientIndexEntry entry = past.entries[pastPosition];
    // Adding and sorting are done on a copy, so a full index or a failed write leaves the caller's
    // entries and their order alone.
    ClientIndex changed = index;
    if (!AppendClientEntry(changed, entry.surname, entry.stem)) {
        return Failed(IndexChangeStatus::TargetFull);
    }
    WriteResult write = SortAndSaveClientIndex(files, dataDirectory, changed, collator);
    if (!write.ok) {
        // Nothing has changed: the client stays a past client.
        return Failed(IndexChangeStatus::WriteFailed, std::move(write));
    }
    // The saved and sorted copy takes over before the past entry is removed; if the second save
    // fails, the client is resident and the file still lists them as past too.
    index = std::move(changed);
    RemoveClientEntry(past, pastPosition);
    write = SavePastClientIndex(files, dataDirectory, past, collator);
    if (!write.ok) {
        return Failed(IndexChangeStatus::WriteFailed, std::move(write));
    }
    return {};
}

IndexChange RemovePastEntry(FileSystem& files, std::string_view dataDirectory, int pastPosition,
                            const Collator& collator) {
    PastClientIndex past = LoadPastClientIndex(files, dataDirectory);
    // The removal itself reports a position that does not exist, so there is no separate range
    // check and the index is not saved in that case.
    if (!RemoveClientEntry(past, pastPosition)) {
        return Failed(IndexChangeStatus::NoSuchEntry);
    }
    WriteResult write = SavePastClientIndex(files, dataDirectory, past, collator);
    if (!write.ok) {
        return Failed(IndexChangeStatus::WriteFailed, std::move(write));
    }
    return {};
}

}  // namespace pawlodge
