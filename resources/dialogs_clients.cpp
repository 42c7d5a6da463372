// The client dialogs.
#include <string>
#include <utility>

#include "resources/dialogs.h"
#include "ui/desk.h"

namespace pawlodge {

// Past clients, departed cats, notes, memos and the global search (below).
void AddClientCareDialogs(std::vector<DialogTemplate>& out);

void AddClientDialogs(std::vector<DialogTemplate>& out) {
    AddClientCareDialogs(out);
}

// --- Past clients, departed cats, notes, memos and the global search ---

namespace {

constexpr int kCareTextWidth = 260;  // dialog units: long texts wrap at this width

ControlTemplate CareText(int id, std::string text, int row, int columns = 4) {
    ControlTemplate label = Label(id, std::move(text), row, 0, columns);
    label.width = kCareTextWidth;
    return label;
}

ControlTemplate Hidden(ControlTemplate control) {
    control.visible = false;
    return control;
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
                Button(102, "Delete Client", 10, 0),
                Button(103, "Restore Client", 10, 1),
                Button(104, "Show Details", 10, 2),
                Button(kIdHelp, "Help", 10, 3),
                Button(kIdCancel, "Close", 10, 4),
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
    // The page: forty lines of typing; each line is kept up to 499 characters.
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
            }};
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

DialogTemplate GlobalSearchMatches() {
    ControlTemplate list = List(101, 1, 0, 12, 4, {40, 90, 200, 250, 500, 800});
    list.width = 520;
    return {38,
            "Matching Entries (Global Search)",
            {
                Label(1152, "Surname", 0, 0),
                Label(1153, "First name", 0, 1),
                Label(1154, "Found in", 0, 2, 2),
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

}  // namespace pawlodge
