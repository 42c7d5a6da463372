#include "backup/backup_drives.h"

#include <cstdlib>
#include <filesystem>

#include "backup/backup_ids.h"
#include "backup/backup_texts.h"
#include "store/data_folder.h"
#include "ui/ascii_case.h"

namespace pawlodge {

std::optional<std::string> DriveFolder(const Settings& settings, char letter,
                                       std::string_view home) {
    const char upper = UpperLetter(letter);
    const std::string mapped = settings.Get(std::string(1, upper), "", kDrivesSection);
    if (!mapped.empty()) {
        return mapped;
    }
    if (upper == 'C' && !home.empty()) {
        return std::string(home);
    }
    if (upper == 'A') {
        return std::string(kDefaultFloppyFolder);
    }
    return std::nullopt;
}

std::string DriveNotSetUpText(char letter, std::string_view settingsPath) {
    return FormatText("Drive %c: is not set up. Add a line %c=<folder> under [Drives] in %s",
                      letter, letter, std::string(settingsPath).c_str());
}

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    return home != nullptr ? std::string(home) : std::string();
}

bool IsBackupFolderName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos;
}

std::string JoinFolder(std::string_view folder, std::string_view name) {
    std::string path = WithTrailingSeparator(folder);
    while (!name.empty() && name.front() == kFolderSeparator) {
        name.remove_prefix(1);
    }
    path += name;
    return path;
}

std::string ComparableFolder(std::string_view path) {
    std::string text = std::filesystem::path(std::string(path)).lexically_normal().string();
    while (text.size() > 1 && text.back() == kFolderSeparator) {
        text.pop_back();
    }
    return text;
}

bool SameFolderIgnoringCase(std::string_view a, std::string_view b) {
    return EqualsIgnoringAsciiCase(ComparableFolder(a), ComparableFolder(b));
}

bool IsSameFolderOnDisk(std::string_view a, std::string_view b) {
    if (SameFolderIgnoringCase(a, b)) {
        return true;
    }
    std::error_code error;
    const bool same = std::filesystem::equivalent(std::string(a), std::string(b), error);
    return !error && same;
}

bool IsSameOrAbove(std::string_view outer, std::string_view inner) {
    const std::string o = ComparableFolder(outer);
    const std::string i = ComparableFolder(inner);
    if (o == i) {
        return true;
    }
    const std::string prefix = o == "/" ? o : o + kFolderSeparator;
    return i.size() > prefix.size() && i.compare(0, prefix.size(), prefix) == 0;
}

bool MayEraseAsFloppy(std::string_view folder, std::string_view home,
                      std::string_view dataDirectory) {
    const std::string f = ComparableFolder(folder);
    // A relative folder could be anywhere: only a full path is ever erased.
    if (f.empty() || f.front() != kFolderSeparator || f == "/") {
        return false;
    }
    if (!home.empty() && f == ComparableFolder(home)) {
        return false;
    }
    return dataDirectory.empty() || !IsSameOrAbove(f, dataDirectory);
}

bool MayEraseAsFloppyOnDisk(std::string_view folder, std::string_view home,
                            std::string_view dataDirectory) {
    auto resolved = [](std::string_view path) {
        if (path.empty()) {
            return std::string();
        }
        std::error_code error;
        const std::filesystem::path real =
            std::filesystem::weakly_canonical(std::string(path), error);
        return error ? std::string(path) : real.string();
    };
    return MayEraseAsFloppy(folder, home, dataDirectory) &&
           MayEraseAsFloppy(resolved(folder), resolved(home), resolved(dataDirectory));
}

}  // namespace pawlodge
