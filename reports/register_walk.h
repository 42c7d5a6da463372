#pragma once
// Walks over the whole register: every active client's record file read once,
// in index order, and the last client read made the program's current one
// (record, stem and position).

#include <string>
#include <string_view>

#include "app/state/program.h"
#include "store/client_index.h"
#include "store/client_record.h"
#include "store/record_file.h"
#include "ui/file_system.h"

namespace pawlodge {

struct WalkedClient {
    ClientRecord record;
    std::string stem;
    int position = 0;  // 0: the walk read no client
};

// Calls visit(position, bytes) with the bytes of each client's record file
// that reads (at most `limit` bytes); missing and unreadable files are passed
// over. When `last` is given it receives the last client read, decoded once
// at the end.
template <typename Visit>
void WalkRecordFiles(const FileSystem& files, std::string_view dataDirectory,
                     const ClientIndex& index, WalkedClient* last, Visit visit,
                     std::size_t limit = ClientRecord::kSize) {
    // The two buffers trade places after each record kept as the last one,
    // so their room is used again from one client to the next.
    ReadResult read;
    std::string lastBytes;
    const int count = UsedEntryCount(index);
    for (int p = 1; p <= count; ++p) {
        const ClientIndexEntry& entry = index.entries[static_cast<std::size_t>(p)];
        ReadClientFileInto(files, dataDirectory, entry.stem, kClientRecordExtension, limit, read);
        if (!read.ok()) {
            continue;
        }
        visit(p, std::string_view(read.bytes));
        if (last != nullptr) {
            lastBytes.swap(read.bytes);
            last->stem = entry.stem;
            last->position = p;
        }
    }
    if (last != nullptr && last->position != 0) {
        last->record = DecodeClientRecord(lastBytes);
    }
}

// Makes the walk's last client the current one; nothing when it read none.
void MakeWalkedClientCurrent(Program& program, WalkedClient& walked);

}  // namespace pawlodge
