#include "backup/data_set_files.h"

#include "store/data_folder.h"

namespace pawlodge {

std::vector<std::string> BackupFileNames(const FileSystem& files, std::string_view folder) {
    std::vector<std::string> names;
    for (std::string& name : files.ListFiles(std::string(folder), "*")) {
        if (!name.empty() && name.front() != '.') {
            names.push_back(std::move(name));
        }
    }
    return names;
}

DataFolderTotals CountDataFolder(const FileSystem& files, std::string_view dataDirectory) {
    DataFolderTotals totals;
    ReadResult read;  // its room is used again from one file to the next
    for (const std::string& name : BackupFileNames(files, dataDirectory)) {
        files.ReadFileInto(DataPath(dataDirectory, name), SIZE_MAX, read);
        ++totals.fileCount;
        totals.totalBytes += static_cast<std::int64_t>(read.bytes.size());
    }
    return totals;
}

std::vector<std::vector<std::string>> FloppyFileGroups(const ClientIndex& index) {
    std::vector<std::vector<std::string>> groups;
    groups.push_back(
        {"NESTAB.DAT", std::string(kClientIndexFileName), "NRATES.RTS", "EURORATE.XCH"});
    const int count = UsedEntryCount(index);
    for (int position = 1; position <= count; ++position) {
        const std::string& stem = index.entries[static_cast<std::size_t>(position)].stem;
        std::vector<std::string> group;
        for (const char* extension : {"DAT", "ACR", "TXI", "NTS"}) {
            group.push_back(ClientPath("", stem, extension));
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

int CountFloppyDataFiles(const FileSystem& files, std::string_view dataDirectory,
                         const ClientIndex& index) {
    int count = 0;
    for (const auto& group : FloppyFileGroups(index)) {
        for (const std::string& name : group) {
            if (files.FindFile(DataPath(dataDirectory, name))) {
                ++count;
            }
        }
    }
    return count;
}

int FloppyDiscsNeeded(std::int64_t totalBytes) {
    const float perDisc = 1.0f / 1300000.0f;
    return static_cast<int>(static_cast<float>(totalBytes) * perDisc) + 1;
}

int FloppyMinutesNeeded(int dataFileCount) {
    return static_cast<int>(dataFileCount * 2.3 / 60);
}

}  // namespace pawlodge
