#include "resources/dialogs.h"

namespace pawlodge {

void AddPrintingDialogs(std::vector<DialogTemplate>& /*out*/) {}

}  // namespace pawlodge
