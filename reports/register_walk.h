#pragma once
// What a walk over the whole register leaves behind: the last client it read,
// which becomes the program's current client (record, stem and position).

#include <string>

#include "app/state/program.h"
#include "store/client_record.h"

namespace pawlodge {

struct WalkedClient {
    ClientRecord record;
    std::string stem;
    int position = 0;  // 0: the walk read no client
};

// Makes the walk's last client the current one; nothing when it read none.
void MakeWalkedClientCurrent(Program& program, WalkedClient& walked);

}  // namespace pawlodge
