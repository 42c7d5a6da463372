// The client dialogs.
#include <string>
#include <utility>

#include "resources/dialogs.h"
#include "ui/desk.h"

namespace pawlodge {

// Past clients, departed cats, notes, memos and the global search (below).
void AddClientCareDialogs(std::vector<DialogTemplate>& out);
// Registration, lookup and the details views (at the end).
void AddClientRegisterDialogs(std::vector<DialogTemplate>& out);

void AddClientDialogs(std::vector<DialogTemplate>& out) {
    AddClientCareDialogs(out);
    AddClientRegisterDialogs(out);
}

// --- Past clients, departed cats, notes, memos and the global search ---

namespace {

constexpr int kCareTextWidth = 260;  // dialog units: long texts wrap at this width

ControlTemplate CareText(int id, std::string text, int row, int columns = 4) {
    ControlTemplate label = Label(id, std::move(text), row, 0, columns);
    label.width = kCareTextWidth;
    return label;
}

DialogTemplate ClientRecordDeletion() {
    return {40,
            "Client Record Deletion",
            {
                CareText(101, "", 0),
                Radio(102, "Permanently remove all this client's files", 1, 1, 0, 4),
                Radio(103, "Transfer this client to the 'Hidden Clients' list.", 1, 2, 0, 4),
                Button(kIdOk, "Do it", 3, 1),
                Button(kIdCancel, "Cancel", 3, 2),
                Button(kIdHelp, "Help", 3, 3),
            }};
}

DialogTemplate PastClientsList() {
    ControlTemplate list = List(101, 0, 0, 10, 5, {60, 150, 250});
    list.width = 400;
    return {53,
            "Past Clients",
            {
                list,
                // Close comes first so that it, not a deletion, is what the
                // Enter key presses.
                Button(kIdCancel, "Close", 10, 4),
                Button(102, "Delete Client", 10, 0),
                Button(103, "Restore Client", 10, 1),
                Button(104, "Show Details", 10, 2),
                Button(kIdHelp, "Help", 10, 3),
            }};
}

DialogTemplate CatDeparture() {
    ControlTemplate note = Edit(108, 78, 3, 1, 3);
    note.width = 220;
    return {50,
            "Change to Cats noted.",
            {
                CareText(110, "What happened to  ?", 0),
                Label(105, "Reason for Reduction", 1, 0, 4),
                Radio(101, "Lost", 1, 2, 0),
                Radio(102, "Death", 1, 2, 1),
                Radio(103, "New Home", 1, 2, 2),
                Radio(104, "Other", 1, 2, 3),
                Label(109, "Notes", 3, 0),
                note,
                Button(kIdOk, "OK", 4, 1),
                Button(kIdCancel, "Cancel", 4, 2),
                Button(kIdHelp, "Help", 4, 3),
            }};
}

DialogTemplate OtherCatsList() {
    ControlTemplate list = List(101, 1, 0, 10, 4);
    list.width = 380;
    return {52,
            "Other Cats",
            {
                CareText(102, "", 0),
                list,
                Button(kIdOk, "Close", 11, 3),
            }};
}

DialogTemplate NoteBook() {
    // The page holds 8000 characters; the file keeps lines of up to 499.
    ControlTemplate page = Memo(102, 8000, 1, 0, 14, 4);
    page.width = 320;
    return {45,
            "Note Book",
            {
                CareText(101, "Notes for", 0),
                page,
                Button(kIdOk, "OK", 15, 1),
                Button(kIdCancel, "Cancel", 15, 2),
                Button(kIdHelp, "Help", 15, 3),
            }};
}

DialogTemplate AutoMemoEntry() {
    ControlTemplate box = Memo(102, 999, 2, 0, 8, 4);
    box.width = 280;
    return {62,
            "Auto Memo",
            {
                CareText(1150,
                         "Type a memo for this client. It will pop up each time an arrival "
                         "sheet is made or an account is issued for the client, until you "
                         "delete it.",
                         0),
                CareText(1151, "You can add to or change a memo that is already set.", 1),
                box,
                Button(kIdOk, "Save", 10, 2),
                Button(kIdCancel, "Cancel", 10, 3),
                Hidden(Button(kIdHelp, "Help", 10, 1)),
            }};
}

DialogTemplate AutoMemoExists() {
    return {63,
            "An Auto Memo Exists!",
            {
                CareText(101, "", 0),
                Button(kIdOk, "Delete", 1, 2),
                Button(kIdCancel, "Leave", 1, 3),
                Hidden(Button(kIdHelp, "Help", 1, 1)),
            },
            // Enter leaves the memo; deleting it takes a deliberate click.
            kIdCancel};
}

DialogTemplate GlobalSearch() {
    ControlTemplate text = Edit(104, 79, 1, 0, 4);
    text.width = 240;
    return {37,
            "Global Search",
            {
                CareText(101,
                         "Enter a word, words or even part of a word that you want to find and "
                         "then select whether you want the search to be case-specific or not.",
                         0),
                text,
                Radio(102, "Case specific", 1, 2, 0, 2),
                Radio(103, "Case independent", 1, 2, 2, 2),
                Label(117, "Search these fields", 3, 0, 4),
                Check(108, "Address", 4, 0),
                Check(109, "Tel \\ Mobile", 4, 1),
                Check(110, "Vet", 4, 2),
                Check(107, "Style", 4, 3),
                Check(105, "Surname", 5, 0),
                Check(106, "First name", 5, 1),
                Check(111, "Cat Name", 5, 2),
                Check(113, "Cat Colour", 5, 3),
                Check(112, "Cat Breed", 6, 0),
                Check(114, "Notes/Automemo", 6, 1),
                Check(115, "Fav-Food", 6, 2),
                Check(116, "Forbid-Food", 6, 3),
                Check(121, "Email", 7, 0),
                Check(119, "Tick all", 8, 0),
                Check(120, "Untick all", 8, 1),
                Button(118, "Search", 9, 1),
                Button(kIdCancel, "Cancel", 9, 2),
                Button(kIdHelp, "Help", 9, 3),
            }};
}

// A column heading over the list, as wide as its column up to the next tab stop.
ControlTemplate Heading(int id, std::string text, int column, int width) {
    ControlTemplate label = Label(id, std::move(text), 0, column);
    label.width = width;
    return label;
}

DialogTemplate GlobalSearchMatches() {
    // Narrower than the stop at 500: the count and stem there are for the
    // program, kept out of the person's sight.
    ControlTemplate list = List(101, 1, 0, 12, 4, {40, 90, 200, 250, 500, 800});
    list.width = 490;
    return {38,
            "Matching Entries (Global Search)",
            {
                Heading(1152, "Surname", 0, 34),
                Heading(1153, "First name", 1, 46),
                Heading(1154, "Found in", 2, 100),
                // Takes up the rest of the list's width, so the headings keep
                // their places over the columns.
                Heading(1155, "", 3, 290),
                list,
                Button(106, "Show Details", 13, 1),
                Button(kIdOk, "OK", 13, 2),
                Button(kIdCancel, "Cancel", 13, 3),
            }};
}

}  // namespace

void AddClientCareDialogs(std::vector<DialogTemplate>& out) {
    out.push_back(ClientRecordDeletion());
    out.push_back(PastClientsList());
    out.push_back(CatDeparture());
    out.push_back(OtherCatsList());
    out.push_back(NoteBook());
    out.push_back(AutoMemoEntry());
    out.push_back(AutoMemoExists());
    out.push_back(GlobalSearch());
    out.push_back(GlobalSearchMatches());
}

// --- Registration, lookup and details ---

namespace {

// Ids of the dialogs and labels that have none of their own.
constexpr int kClientFormId = 1100;
constexpr int kSurnameAlertId = 1101;
constexpr int kFormLabel = 1110;  // labels of the client form: 1110..1145

// "Full Client Information": the owner's details on top (the address down the
// left, the contact details down the right), the six cats as a table of seven
// columns, then the notes with their Red boxes and the foods. The order of the
// controls is the order of the Tab key: each block top to bottom, each cat row
// left to right.
DialogTemplate ClientForm() {
    std::vector<ControlTemplate> c;
    int label = kFormLabel;
    auto text = [&](std::string caption, int row, int column, int span = 1) {
        c.push_back(Label(label++, std::move(caption), row, column, span));
    };
    // Columns: 0 row names; 1..7 the cats' columns; 8 the Red boxes.
    text("Style", 0, 0);
    c.push_back(Edit(101, 7, 0, 1));
    text("First Name", 0, 2);
    c.push_back(Edit(102, 23, 0, 3));
    text("Surname", 0, 4, 2);
    c.push_back(Edit(103, 23, 0, 6, 3));

    text("Address", 1, 0);
    for (int i = 0; i < 4; ++i) {
        c.push_back(Edit(104 + i, 35, 1 + i, 1, 3));
    }
    text("E-mail address", 5, 0);
    c.push_back(Edit(170, 79, 5, 1, 3));

    const struct {
        const char* caption;
        int id;
        int limit;
    } contact[] = {{"Tel No.", 108, 23}, {"Mobile", 191, 23},  {"Vet", 109, 23},
                   {"Known", 181, 7},    {"Last In", 172, 11}, {"Last Out", 173, 11}};
    int row = 1;
    for (const auto& field : contact) {
        text(field.caption, row, 4, 2);
        c.push_back(Edit(field.id, field.limit, row, 6, 3));
        ++row;
    }

    const char* heads[] = {"Name",
                           "Breed",
                           "Colour",
                           "DoB\nyyyy",
                           "Sex\nMmFf",
                           "Chip/Ins\nc+- i+-",
                           "Last Vac\n mm/yy"};
    text("Cats", 7, 0);
    for (int k = 0; k < 7; ++k) {
        text(heads[k], 7, 1 + k);
    }
    const int limits[] = {11, 11, 23, 11, 3, 7};
    for (int r = 0; r < 6; ++r) {
        text(std::to_string(r + 1), 8 + r, 0);
        for (int k = 0; k < 6; ++k) {
            c.push_back(Edit(111 + 6 * r + k, limits[k], 8 + r, 1 + k));
        }
        c.push_back(Edit(153 + r, 11, 8 + r, 7));
    }

    text("Notes", 14, 0);
    for (int i = 0; i < 4; ++i) {
        c.push_back(Edit(176 + i, 79, 14 + i, 1, 7));
        c.push_back(Check(187 + i, "Red", 14 + i, 8));
    }

    text("Favourite Foods", 18, 0);
    c.push_back(Edit(160, 23, 18, 1, 2));
    c.push_back(Edit(161, 23, 18, 3));
    c.push_back(Edit(162, 23, 18, 4, 4));
    text("Forbidden Foods", 19, 0);
    c.push_back(Edit(165, 23, 19, 1, 2));
    c.push_back(Edit(166, 23, 19, 3));
    c.push_back(Edit(167, 23, 19, 4, 4));

    c.push_back(Button(kIdOk, "OK", 20, 0));
    c.push_back(Button(kIdCancel, "Cancel", 20, 1));
    c.push_back(Button(kIdHelp, "Help", 20, 2));
    return {kClientFormId, "Full Client Information", std::move(c)};
}

DialogTemplate SurnameAlert() {
    return {kSurnameAlertId,
            "Surname Alert!",
            {
                Label(101, "You have entered a change of Surname. ", 0, 0, 3),
                Label(102, "Do you really want to change the Surname?", 1, 0, 3),
                Button(kIdYes, "YES", 2, 1),
                Button(kIdNo, "No", 2, 2),
            }};
}

DialogTemplate ApparentDateError() {
    return {16,
            "Apparent Date Error",
            {
                Wide(Label(101, "", 0, 0, 2), 200),
                Wide(Label(102, "", 1, 0, 2), 200),
                Button(kIdCancel, "Close", 2, 1),
            }};
}

DialogTemplate ClientIndexDialog() {
    return {4,
            "Client Index",
            {
                Label(101, "Name  (Case Sensitive)", 0, 0, 2),
                Wide(Edit(102, 35, 1, 0, 2), 160),
                Radio(103, "Search for Person", 1, 2, 0),
                Radio(104, "Search for Cat", 1, 2, 1),
                Button(kIdOk, "OK", 3, 0),
                Button(kIdCancel, "Cancel", 3, 1),
                Button(kIdHelp, "Help", 3, 2),
            }};
}

// Twelve rows, each a radio button and the text of one matching client.
DialogTemplate MatchingClients() {
    std::vector<ControlTemplate> c;
    for (int k = 0; k < 12; ++k) {
        c.push_back(Radio(113 + k, "", 1, k, 0));
        c.push_back(Wide(Label(101 + k, "", k, 1, 3), 240));
    }
    c.push_back(Button(kIdOk, "OK", 12, 1));
    c.push_back(Button(kIdCancel, "Cancel", 12, 2));
    return {2, "Matching Clients", std::move(c)};
}

DialogTemplate ClientFullDetails() {
    return {12,
            "Client's Full Details",
            {
                Wide(List(944, 0, 0, 15, 4, {50, 70, 100}), 360),
                Button(101, "Print", 15, 0),
                Button(102, "See Other Cats", 15, 1),
                Button(103, "See Special Notes", 15, 2),
                Button(kIdCancel, "Close", 15, 3),
            }};
}

DialogTemplate PreviousClientDetails() {
    return {54,
            "Detais of Previous Client",
            {
                Wide(List(101, 0, 0, 12, 4, {50, 70, 100}), 320),
                Button(kIdCancel, "Cancel", 12, 3),
            }};
}

DialogTemplate AllClientsList() {
    return {10,
            "List of all Clients",
            {
                Wide(Label(103, "", 0, 0, 5), 400),
                // The stem at the stop at 500 is for the program, out of sight.
                Wide(List(944, 1, 0, 14, 5, {100, 240, 500}), 490),
                Button(101, "Print List", 15, 0),
                Button(102, "Show Details", 15, 1),
                Button(105, "Hide Sleepers", 15, 2),
                Button(kIdHelp, "Help", 15, 3),
                Button(kIdCancel, "Close", 15, 4),
            }};
}

}  // namespace

void AddClientRegisterDialogs(std::vector<DialogTemplate>& out) {
    out.push_back(ClientForm());
    out.push_back(SurnameAlert());
    out.push_back(ApparentDateError());
    out.push_back(ClientIndexDialog());
    out.push_back(MatchingClients());
    out.push_back(ClientFullDetails());
    out.push_back(PreviousClientDetails());
    out.push_back(AllClientsList());
}

}  // namespace pawlodge
