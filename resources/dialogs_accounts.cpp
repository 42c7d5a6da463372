#include "resources/dialogs.h"

namespace pawlodge {

void AddAccountDialogs(std::vector<DialogTemplate>& /*out*/) {}

}  // namespace pawlodge
