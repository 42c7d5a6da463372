/*
 * Guards the step from a client's stem to a file on disk, then hands the reading or writing to
 * FileSystem. Client reads and writes both go through ClientFilePath, which returns an empty path
 * for a refused stem; readers turn that into Missing and the writer into an error, so FileSystem
 * is not called.
 */
#include "store/record_file.h"

#include "store/data_folder.h"

namespace pawlodge {

ReadResult ReadRecordFile(const FileSystem& files, const std::string& path, std::size_t size) {
    if (path.empty()) {
        return ReadResult{ReadStatus::Missing, {}, {}};
    }
    return files.ReadFile(path, size);
}

bool IsSafeStem(std::string_view stem) {
    if (stem.empty() || stem == "." || stem == "..") {
        return false;
    }
    // The length 3 is needed: built from the literal alone, the view would end before the NUL and
    // stems containing one would pass.
    return stem.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string ClientFilePath(std::string_view dataDirectory, std::string_view stem,
                           std::string_view extension) {
    if (!IsSafeStem(stem)) {
        return {};
    }
    return ClientPath(dataDirectory, stem, extension);
}

ReadResult ReadClientFile(const FileSystem& files, std::string_view dataDirectory,
                          std::string_view stem, std::string_view extension, std::size_t size) {
    ReadResult read;
    ReadClientFileInto(files, dataDirectory, stem, extension, size, read);
    return read;
}

void ReadClientFileInto(const FileSystem& files, std::string_view dataDirectory,
                        std::string_view stem, std::string_view extension, std::size_t size,
                        ReadResult& into) {
    const std::string path = ClientFilePath(dataDirectory, stem, extension);
    if (path.empty()) {
        into = ReadResult{ReadStatus::Missing, {}, {}};
        return;
    }
    files.ReadFileInto(path, size, into);
}

WriteResult WriteClientFile(FileSystem& files, std::string_view dataDirectory,
                            std::string_view stem, std::string_view extension,
                            const std::string& bytes) {
    const std::string path = ClientFilePath(dataDirectory, stem, extension);
    if (path.empty()) {
        WriteResult refused;
        refused.ok = false;
        // ClientFilePath gave an empty string, so the path is built again without the check, only
        // to be reported; nothing is opened with it.
        refused.path = ClientPath(dataDirectory, stem, extension);
        refused.error = "the client's file stem cannot name a file";
        return refused;
    }
    return files.WriteFileAtomic(path, bytes);
}

}  // namespace pawlodge
