#include "resources/dialogs.h"

namespace pawlodge {

void AddSheetDialogs(std::vector<DialogTemplate>& /*out*/) {}

}  // namespace pawlodge
