// The dialogs of the arrival sheets and the client lists.
#include <string>
#include <utility>

#include "resources/dialogs.h"
#include "ui/desk.h"

namespace pawlodge {

namespace {

// Caption labels that have no id of their own: 1410.. in the check-in
// dialog, 1480.. in the Client Lists dialog.
constexpr int kCheckInLabel = 1410;
constexpr int kClientListsLabel = 1480;

// The check-in dialog: the client and the stay's dates on top; the cats
// (tick the ones that come) beside the client's notes; the foods; the texts
// for the sheets; the three additional notes with their red-print boxes; the
// special notes, the first-visit mark and the sheets to leave out.
// Columns: 0 captions, 1..2 the cats, 3..6 the notes, 7 the Red boxes.
DialogTemplate CheckIn() {
    std::vector<ControlTemplate> c;
    int label = kCheckInLabel;
    auto text = [&](std::string caption, int row, int column, int span = 1) {
        c.push_back(Label(label++, std::move(caption), row, column, span));
    };

    c.push_back(Wide(Label(101, "", 0, 0, 8), 360));

    text("Arrival Date", 1, 0);
    c.push_back(Edit(108, 23, 1, 1, 2));
    text("Arrival Time", 1, 3);
    c.push_back(Edit(109, 23, 1, 4, 2));
    text("Last In", 1, 6);
    c.push_back(Label(123, "", 1, 7));
    text("Departure Date", 2, 0);
    c.push_back(Edit(110, 23, 2, 1, 2));
    text("Departure Time", 2, 3);
    c.push_back(Edit(111, 23, 2, 4, 2));
    text("Last Out", 2, 6);
    c.push_back(Label(124, "", 2, 7));

    text("Cats coming", 3, 0);
    for (int i = 0; i < 6; ++i) {
        c.push_back(Check(117 + i, "", 4 + i, 0));
        c.push_back(Label(102 + i, "", 4 + i, 1, 2));
    }
    text("Client's Notes", 3, 3, 4);
    for (int i = 0; i < 4; ++i) {
        c.push_back(Wide(Label(112 + i, "", 4 + i, 3, 4), 240));
        c.push_back(Disabled(Check(146 + i, "Red", 4 + i, 7)));
    }

    text("Favourite Foods", 10, 0);
    for (int i = 0; i < 3; ++i) {
        c.push_back(Label(127 + i, "", 10, 1 + 2 * i, 2));
    }
    text("Dislikes", 11, 0);
    for (int i = 0; i < 3; ++i) {
        c.push_back(Label(130 + i, "", 11, 1 + 2 * i, 2));
    }

    text("Alert", 12, 0);
    c.push_back(Wide(Edit(116, 79, 12, 1, 6), 300));
    text("Label Note", 13, 0);
    c.push_back(Wide(Edit(144, 79, 13, 1, 6), 300));
    text("Label Heading", 14, 0);
    c.push_back(Wide(Edit(170, 35, 14, 1, 6), 200));
    text("Check-in Note", 15, 0);
    c.push_back(Wide(Edit(152, 79, 15, 1, 6), 300));

    text("Additional Main Sheet Notes\n(Max 3 lines)", 16, 0);
    c.push_back(Wide(Memo(154, 255, 16, 1, 3, 6), 300));
    c.push_back(Check(155, "Red", 16, 7));
    text("Additional Arival Sheet Notes\n(Max 2 lines)", 19, 0);
    c.push_back(Wide(Memo(156, 255, 19, 1, 2, 6), 300));
    c.push_back(Check(158, "Red", 19, 7));
    text("Additional Departure Sheet Notes\n(Max 2 lines)", 21, 0);
    c.push_back(Wide(Memo(157, 255, 21, 1, 2, 6), 300));
    c.push_back(Check(159, "Red", 21, 7));

    ControlTemplate specialNotes = Button(151, "There are Special Notes, Press to see them", 23, 0);
    specialNotes.columnSpan = 3;
    c.push_back(specialNotes);
    c.push_back(Check(168, "Print Special Notes", 23, 3, 2));
    c.push_back(Radio(169, "First Visit", 1, 23, 5, 2));

    c.push_back(Check(141, "Omit Sheet 1", 24, 1, 2));
    c.push_back(Check(142, "Omit Sheet 2", 24, 3, 2));
    c.push_back(Check(143, "Omit Sheet 3", 24, 5, 2));

    c.push_back(Button(kIdOk, "OK", 25, 1));
    c.push_back(Button(kIdCancel, "Cancel", 25, 3));
    c.push_back(Button(kIdHelp, "Help", 25, 5));
    return {6, "", std::move(c)};
}

DialogTemplate ClientLists() {
    return {74,
            "Client Lists (Printing Jobs)",
            {
                Label(kClientListsLabel, "Indexing Order", 0, 0),
                Radio(101, "In Cats Order", 1, 1, 0),
                Radio(104, "In Client Order", 1, 2, 0),
                Label(kClientListsLabel + 1, "Paper Size", 0, 1),
                Radio(102, "A5 paper", 2, 1, 1),
                Radio(103, "A4 paper", 2, 2, 1),
                Check(110, "Include Inactive Clients", 3, 0, 2),
                Check(111, "Include Active Clients", 4, 0, 2),
                Button(kIdOk, "OK", 5, 0),
                Button(kIdCancel, "Cancel", 5, 1),
                Button(kIdHelp, "Help", 5, 2),
            }};
}

}  // namespace

void AddSheetDialogs(std::vector<DialogTemplate>& out) {
    out.push_back(CheckIn());
    out.push_back(ClientLists());
}

}  // namespace pawlodge
