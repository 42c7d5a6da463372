#pragma once
// Which files of the data folder a backup takes and counts. A folder backup
// takes every ordinary file except those whose names begin with "." (the
// program's lock file and the temporaries of writes); a floppy backup takes
// only the data-set files, in a fixed order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/client_index.h"
#include "ui/file_system.h"

namespace pawlodge {

// The ordinary files of `folder` a backup or restore deals with, sorted.
std::vector<std::string> BackupFileNames(const FileSystem& files, std::string_view folder);

struct DataFolderTotals {
    int fileCount = 0;
    std::int64_t totalBytes = 0;
};

// Number and total size of the files BackupFileNames lists.
DataFolderTotals CountDataFolder(const FileSystem& files, std::string_view dataDirectory);

// The files a floppy backup copies, in its order: "NESTAB.DAT", "FIDEX.CTL",
// "NRATES.RTS", "EURORATE.XCH", then each active client's ".DAT", ".ACR",
// ".TXI" and ".NTS" in index order. The first group holds the four common
// files; each further group is one client's.
std::vector<std::vector<std::string>> FloppyFileGroups(const ClientIndex& index);

// How many of the floppy backup's files exist in the data folder.
int CountFloppyDataFiles(const FileSystem& files, std::string_view dataDirectory,
                         const ClientIndex& index);

// Floppy discs the data needs: totalBytes / 1300000 in single precision,
// fraction dropped, plus one.
int FloppyDiscsNeeded(std::int64_t totalBytes);

// Minutes a floppy backup takes: 2.3 seconds a file, fraction dropped.
int FloppyMinutesNeeded(int dataFileCount);

}  // namespace pawlodge
