#include "resources/dialogs.h"

namespace pawlodge {

void AddReportDialogs(std::vector<DialogTemplate>& /*out*/) {}

}  // namespace pawlodge
