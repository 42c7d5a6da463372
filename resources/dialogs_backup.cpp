#include "resources/dialogs.h"

namespace pawlodge {

void AddBackupDialogs(std::vector<DialogTemplate>& /*out*/) {}

}  // namespace pawlodge
