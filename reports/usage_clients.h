#pragma once
// The client details the usage window and the usage report show, each
// client's record read once however often its row is shown or printed.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/client_index.h"
#include "ui/file_system.h"

namespace pawlodge {

struct UsageClient {
    std::string firstName;
    std::string surname;      // the index entry's
    std::string addressText;  // the four address lines, each followed by one blank
    std::string catNames;     // the non-empty cat names in slot order, joined by ", "
};

class UsageClients {
  public:
    UsageClients(const FileSystem& files, std::string_view dataDirectory, const ClientIndex& index);

    // The client at index position 1..count. A record that cannot be read
    // gives the surname alone.
    const UsageClient& At(int position);

  private:
    const FileSystem& files_;
    std::string dataDirectory_;
    const ClientIndex& index_;
    std::vector<std::optional<UsageClient>> clients_;  // by index position
};

}  // namespace pawlodge
