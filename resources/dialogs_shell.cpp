#include "resources/dialogs.h"

namespace pawlodge {

void AddShellDialogs(std::vector<DialogTemplate>& /*out*/) {}

}  // namespace pawlodge
