/*
 * Passes each write or copy to the wrapped file system, shows a message box if it failed, and
 * hands the result back unchanged so that the caller can still act on it.
 */
#include "app/state/reporting_file_system.h"

namespace pawlodge {

// The closing sentence holds only while a failed write leaves the old file whole.
std::string SaveFailureText(const WriteResult& result) {
    return "The file " + result.path + " could not be saved:\n" + result.error +
           "\n\nIt keeps what it held before.";
}

WriteResult ReportingFileSystem::WriteFileAtomic(const std::string& path,
                                                 const std::string& bytes) {
    WriteResult result = Inner().WriteFileAtomic(path, bytes);
    Report(result);
    return result;
}

WriteResult ReportingFileSystem::CopyFile(const std::string& from, const std::string& to) {
    WriteResult result = Inner().CopyFile(from, to);
    Report(result);
    return result;
}

void ReportingFileSystem::Report(const WriteResult& result) {
    if (!result.ok) {
        desk_.ShowMessage(SaveFailureText(result), "File Not Saved", MessageButtons::Ok,
                          MessageIcon::Stop);
    }
}

}  // namespace pawlodge
