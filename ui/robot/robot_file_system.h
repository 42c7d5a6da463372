#pragma once
// The disk as the program sees it in a robot run: the real file system, with
// the free space of chosen folders set by the script (floppy discs).

#include <map>

#include "ui/forwarding_file_system.h"

namespace pawlodge::robot {

class RobotFileSystem : public ForwardingFileSystem {
  public:
    explicit RobotFileSystem(FileSystem& inner) : ForwardingFileSystem(inner) {}

    // From now on FreeSpace of `folder`, or of a folder inside it, is `bytes`.
    void SetFreeSpace(const std::string& folder, std::uint64_t bytes);

    std::optional<std::uint64_t> FreeSpace(const std::string& folder) const override;

  private:
    std::map<std::string, std::uint64_t> freeSpace_;  // folder without trailing '/'
};

}  // namespace pawlodge::robot
