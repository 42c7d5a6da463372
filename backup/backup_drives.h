#pragma once
// Drive letters on a system without them. Each letter stands for a folder
// named in the settings file, section "Drives" (e.g. E=/media/usb); without
// a line there C is the home folder and A the floppy's mount point. A
// backup location "X:\Folder" is the letter's folder joined with the name.

#include <optional>
#include <string>
#include <string_view>

#include "ui/settings.h"

namespace pawlodge {

inline constexpr std::string_view kDefaultFloppyFolder = "/media/floppy";

// The folder of a drive letter (either case), or nullopt when it has none.
// `home` is the home folder (empty when unknown).
std::optional<std::string> DriveFolder(const Settings& settings, char letter,
                                       std::string_view home);

// "Drive %c: is not set up. Add a line %c=<folder> under [Drives] in %s".
std::string DriveNotSetUpText(char letter, std::string_view settingsPath);

// The home folder ($HOME); empty when it is not set.
std::string HomeFolder();

// `name` can name the backup folder: one folder name, not empty, without
// '/' or '\', and neither "." nor "..". Anything else could lead the backup,
// and the clearing of its folder, out of the drive's folder.
bool IsBackupFolderName(std::string_view name);

// The folder joined with a name below it, with one separator between.
std::string JoinFolder(std::string_view folder, std::string_view name);

// The path with "." and ".." worked out and no trailing separator (the
// root stays "/"), for comparing folders by their text.
std::string ComparableFolder(std::string_view path);

// Both name the same folder, letter case ignored (as the backup's check of
// its source folder has always compared them).
bool SameFolderIgnoringCase(std::string_view a, std::string_view b);

// SameFolderIgnoringCase, or the two paths lead to the same folder on the
// disk (through a link, say). Asks the system, not the program's file system:
// it is about where the paths lead, not what the folders hold.
bool IsSameFolderOnDisk(std::string_view a, std::string_view b);

// `outer` is `inner` itself or one of the folders above it.
bool IsSameOrAbove(std::string_view outer, std::string_view inner);

// A folder that may be erased as a floppy disc: not the root, not the home
// folder, and neither the data folder nor any folder above it.
bool MayEraseAsFloppy(std::string_view folder, std::string_view home,
                      std::string_view dataDirectory);

// MayEraseAsFloppy of the paths as written and of where they lead on the disk.
bool MayEraseAsFloppyOnDisk(std::string_view folder, std::string_view home,
                            std::string_view dataDirectory);

}  // namespace pawlodge
