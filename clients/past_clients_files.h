#pragma once
// A client's files: every file of the data folder named by the client's stem,
// a dot and an extension (".DAT", ".ACR", ".TXI", ".NTS", ".ANT", ".XCT",
// ".XC2" and any other).

#include <string>
#include <string_view>
#include <vector>

#include "ui/file_system.h"

namespace pawlodge {

struct Program;

// True when `name` is the stem followed by "." and an extension (letters of
// any case, as the file system finds names; no further dot). The stem is
// compared as text, so characters such as '*' or '?' in it match only
// themselves.
bool IsClientFileName(std::string_view name, std::string_view stem);

// The names of the client's files in the data folder, in listing order.
// None when the stem cannot name a file (empty, ".", "..", a separator).
std::vector<std::string> ClientFileNames(const FileSystem& files, std::string_view dataDirectory,
                                         std::string_view stem);

// Deletes each of the client's files; returns the full paths of those that
// could not be deleted. Nothing outside the data folder is ever touched.
std::vector<std::string> RemoveClientFiles(FileSystem& files, std::string_view dataDirectory,
                                           std::string_view stem);

// RemoveClientFiles, telling each file that could not be deleted:
// "<path> - could not be removed!" / "Deletion Error".
void RemoveClientFilesTelling(Program& program, std::string_view stem);

}  // namespace pawlodge
