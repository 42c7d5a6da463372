#pragma once
// The printed details page of one client ("Cat Details" from the details
// view, "Full Client List" from the list of all clients).

namespace pawlodge {

struct Program;

// Composes the details page of program.clientRecord on program.printing.page.
// Also stores the cats' ages in program.currentStay.
void ComposeClientDetailsPage(Program& program);

}  // namespace pawlodge
