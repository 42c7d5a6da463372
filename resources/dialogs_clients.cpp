#include "resources/dialogs.h"

namespace pawlodge {

void AddClientDialogs(std::vector<DialogTemplate>& /*out*/) {}

}  // namespace pawlodge
