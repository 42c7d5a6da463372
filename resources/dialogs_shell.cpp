// The shell's dialogs: the data folder at first run and at a change of data
// set, and the print-dialog option.
#include "resources/dialogs_shell.h"

#include <string>
#include <utility>

#include "resources/dialogs.h"
#include "ui/desk.h"

namespace pawlodge {

namespace {

// Column indexes run from 0 to 3, so kColumns - 1 names the last column.
constexpr int kColumns = 4;
constexpr int kTextWidth = 260;       // dialog units: long texts wrap at this width
constexpr int kBesideEditWidth = 60;  // room for a button beside an edit

// Starts in column 0 and spans the whole grid, so nothing else fits on the same row. The next
// control has to take a new row number.
ControlTemplate Text(int id, std::string text, int row) {
    ControlTemplate label = Label(id, std::move(text), row, 0, kColumns);
    label.width = kTextWidth;
    return label;
}

// The width depends only on whether the edit spans the full grid. With 4 columns it is 260; with
// fewer, whatever the number, it is 260 - 60 = 200. The caller then puts its button in the first
// column left free.
ControlTemplate WideEdit(int id, int limit, int row, int columns = kColumns) {
    ControlTemplate edit = Edit(id, limit, row, 0, columns);
    edit.width = columns == kColumns ? kTextWidth : kTextWidth - kBesideEditWidth;
    return edit;
}

// The order of the rows is the order of reading: reason, example, edit, then the warnings before
// OK. The doubled backslashes in the example show as single ones, C:\MyData\CatData.
DialogTemplate DirectorySetup() {
    return {kDirectorySetupDialog,
            "Directory Setup",
            {
                Text(kDirectorySetupFirstText,
                     "As this is the first time you have used this program, I need to know the "
                     "name of the Directory (folder) in which you wish to keep all your data.",
                     0),
                Text(kDirectorySetupExampleText,
                     "Please enter the full address of the Directory. EG C:\\MyData\\CatData", 1),
                WideEdit(kDirectorySetupFolderEdit, kDirectorySetupFolderLimit, 2),
                Text(kDirectorySetupThinkText,
                     "Before pressing the OK button, think carefully about your choice of "
                     "directory.  Once set up, all your data will be in this directory and if "
                     "you should later change your mind, you will have to copy, manually, all "
                     "the existing data to the new location!",
                     3),
                Text(kDirectorySetupLostText,
                     "If, however, this is not the first time you have used pawlodge, it would "
                     "seem that the address of your Data Folder has been lost.  If so, press "
                     "OK.  Then use 'Steup|User Another DataSet' option to restore the correct "
                     "folder.",
                     4),
                Button(kIdOk, "OK", 5, 2),
                Button(kIdCancel, "Cancel", 5, 3),
            }};
}

// The answer comes back as kIdYes or kIdNo, not kIdOk or kIdCancel, so code that runs this dialog
// has to test for those ids. The two line breaks set the question apart with a blank line.
DialogTemplate DirectoryCheck() {
    return {kDirectoryCheckDialog,
            "Directory Check",
            {
                Text(kDirectoryCheckText,
                     "The path you have specified already contains cat-data for this "
                     "program.\n\nDo you wish to use this data ?",
                     0),
                Button(kIdYes, "Yes", 1, 1),
                Button(kIdNo, "No", 1, 2),
                Button(kIdHelp, "Help", 1, 3),
            }};
}

// The edit and Browse share row 1. kColumns - 1 = 3 serves twice there: as the edit's span,
// covering columns 0 to 2, and as the index of the column where the button stands. Change one and
// the other must follow, or the two overlap or leave a hole.
DialogTemplate ChangeDataSource() {
    return {
        kChangeDataSourceDialog,
        "Change Data Source",
        {
            Text(kChangeDataSourceText,
                 "Please enter the address of the directory (folder) in which you propose "
                 "to place your new data",
                 0),
            WideEdit(kChangeDataSourceFolderEdit, kChangeDataSourceFolderLimit, 1, kColumns - 1),
            Button(kChangeDataSourceBrowse, "Browse", 1, kColumns - 1),
            Text(kChangeDataSourceHintText,
                 "Remember to include the Drive-Letter followed by a colon and slash\n"
                 "For example D:\\MYNEWIR",
                 2),
            Button(kIdOk, "OK", 3, 1),
            Button(kIdCancel, "Cancel", 3, 2),
            Button(kIdHelp, "Help", 3, 3),
        }};
}

// The three texts read as one message, with the folder's path in the middle. That label is empty
// in the template and has its own id so that the path can be filled in; otherwise the message
// names no folder.
DialogTemplate NewDirectory() {
    return {kNewDirectoryDialog,
            "New Directory",
            {
                Text(kNewDirectoryText, "The directory you have specified:", 0),
                Text(kNewDirectoryFolderText, "", 1),
                Text(kNewDirectoryQuestionText, "Does not exist.  Do you wish to create it ?", 2),
                Button(kIdYes, "Yes", 3, 2),
                Button(kIdNo, "No", 3, 3),
            }};
}

// The radio ids are 951, 952 and 101 from top to bottom. They are neither consecutive nor
// ascending, so the choice can't be worked out as an offset from the first id; each has to be
// compared by name.
DialogTemplate PrintDialogOption() {
    // The three radios have to carry the same group number to count as one choice.
    constexpr int kGroup = 1;
    return {kPrintDialogOptionDialog,
            "Print Dialog Box Option",
            {
                Label(kPrintDialogOptionText, "Do you wish to see the Print Dialog Box?", 0, 0, 3),
                Radio(kPrintDialogEveryTimeRadio, "Every Time", kGroup, 1, 0, 3),
                Radio(kPrintDialogNeverRadio, "Never", kGroup, 2, 0, 3),
                Radio(kPrintDialogFirstOnlyRadio, "1st Print Only", kGroup, 3, 0, 3),
                Button(kIdOk, "OK", 4, 0),
                Button(kIdCancel, "Cancel", 4, 1),
                Button(kIdHelp, "Help", 4, 2),
            }};
}

}  // namespace

// Control ids start again at 101 in each of these dialogs, so a control id means something only
// together with its dialog's id. For example, 101 is a text in "New Directory" but a radio in
// "Print Dialog Box Option".
void AddShellDialogs(std::vector<DialogTemplate>& out) {
    out.push_back(DirectorySetup());
    out.push_back(DirectoryCheck());
    out.push_back(ChangeDataSource());
    out.push_back(NewDirectory());
    out.push_back(PrintDialogOption());
}

}  // namespace pawlodge
