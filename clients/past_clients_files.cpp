/*
 * Finds and deletes the files that belong to one client by comparing the names in the data folder
 * with the client's stem. RemoveClientFilesTelling calls RemoveClientFiles, which works through
 * the list from ClientFileNames, where IsClientFileName decides on each name.
 */
#include "clients/past_clients_files.h"

#include "app/state/program.h"
#include "store/data_folder.h"
#include "store/record_file.h"
#include "ui/ascii_case.h"

namespace pawlodge {

bool IsClientFileName(std::string_view name, std::string_view stem) {
    // The + 2 asks for the dot and at least one character after it, and keeps the index into name
    // in range. With the stem "AB1", "AB1." is too short and "AB12.DAT" has '2' where the dot must
    // be.
    if (stem.empty() || name.size() < stem.size() + 2 || name[stem.size()] != '.') {
        return false;
    }
    const std::string_view extension = name.substr(stem.size() + 1);
    // A second dot is refused because the name may belong to a longer stem: "A.B.DAT" is not a
    // file of "A".
    return EqualsIgnoringAsciiCase(name.substr(0, stem.size()), stem) &&
           extension.find('.') == std::string_view::npos;
}

std::vector<std::string> ClientFileNames(const FileSystem& files, std::string_view dataDirectory,
                                         std::string_view stem) {
    std::vector<std::string> names;
    if (!IsSafeStem(stem)) {
        return names;
    }
    // Every file is listed and the stem compared as text: the stem itself is
    // never handed over as a wildcard.
    for (std::string& name : files.ListFiles(std::string(dataDirectory), "*")) {
        if (IsClientFileName(name, stem)) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

std::vector<std::string> RemoveClientFiles(FileSystem& files, std::string_view dataDirectory,
                                           std::string_view stem) {
    std::vector<std::string> failed;
    // The names are gathered before the first deletion, and a failed one does not stop the rest.
    for (const std::string& name : ClientFileNames(files, dataDirectory, stem)) {
        const std::string path = DataPath(dataDirectory, name);
        if (!files.DeleteFile(path)) {
            failed.push_back(path);
        }
    }
    return failed;
}

void RemoveClientFilesTelling(Program& program, std::string_view stem) {
    for (const std::string& path : RemoveClientFiles(program.files, program.dataDirectory, stem)) {
        program.Message(path + " - could not be removed!", "Deletion Error");
    }
}

}  // namespace pawlodge
