#include "resources/dialogs.h"

namespace pawlodge {

void AddHelpDialogs(std::vector<DialogTemplate>& /*out*/) {}

}  // namespace pawlodge
