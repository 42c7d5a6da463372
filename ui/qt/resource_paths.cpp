/*
 * Finds the resource folder and points fontconfig at the fonts.conf in it. An environment value is
 * taken as it stands, a folder near the program counts only if it holds fonts.conf, and the last
 * fallback is returned without a look at the disk.
 */
#include "ui/qt/resource_paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace pawlodge {

namespace {

namespace fs = std::filesystem;

fs::path ProgramFolder() {
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    return exe.parent_path();
}

bool IsResourceFolder(const fs::path& folder) {
    std::error_code error;
    return !folder.empty() && fs::is_regular_file(folder / "fonts.conf", error);
}

}  // namespace

std::string ResourceDir() {
    if (const char* env = std::getenv("PAWLODGE_RESOURCE_DIR"); env != nullptr && *env != '\0') {
        return env;
    }
    const fs::path program = ProgramFolder();
    // With an empty program folder the first candidate is plain "resources", looked up from the
    // working directory.
    for (const fs::path& candidate :
         {program / "resources", program / ".." / "share" / "pawlodge" / "resources"}) {
        if (IsResourceFolder(candidate)) {
            // Resolves the ".." of the second candidate, so callers get a direct path.
            return fs::weakly_canonical(candidate).string();
        }
    }
#ifdef PAWLODGE_RESOURCE_DIR
    return PAWLODGE_RESOURCE_DIR;
#else
    return "resources";
#endif
}

void UseBundledFontConfig() {
    if (const char* env = std::getenv("FONTCONFIG_FILE"); env != nullptr && *env != '\0') {
        return;
    }
    const fs::path file = fs::path(ResourceDir()) / "fonts.conf";
    std::error_code error;
    if (fs::is_regular_file(file, error)) {
        setenv("FONTCONFIG_FILE", file.c_str(), 0);
    }
}

}  // namespace pawlodge
