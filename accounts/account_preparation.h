#pragma once
// "Account Preparation": the dialog in which the person confirms the cats and
// dates of the current client's stay, adds extras, credit, discount and notes,
// sees the board charge, and accepts the account. It works on the program's
// working account (program.account) and the client's current stay.

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace pawlodge {

struct Program;

// What the person had typed and ticked when the dialog was last accepted, so
// that it can be opened again as it was left (after "Go Back").
struct PreparationEntries {
    bool kept = false;
    std::vector<std::pair<int, std::string>> texts;  // edit id, text
    std::vector<std::pair<int, bool>> ticks;         // check box id, ticked
    bool standardExtraYes = false;
    float standardExtraAmount = 0.0f;
};

// Runs the dialog for the current client. On OK the stay has been checked and
// priced once more with the commit (the client's lastIn and lastOut written),
// the current stay saved, and `entries` holds what was typed; true then.
// False when the person cancelled. When `entries.kept` is set on entry, the
// dialog opens with those entries instead of empty boxes.
bool RunAccountPreparation(Program& program, PreparationEntries& entries);

}  // namespace pawlodge
