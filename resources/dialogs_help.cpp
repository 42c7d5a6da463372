// The static help and information pages: each a read-only page of text and a
// button that closes it. The texts are written with "\n" line ends here and
// stored with "\r\n", as a multi-line box holds them.
#include <string>
#include <utility>

#include "help/help_titles.h"
#include "help/picture_notes.h"
#include "resources/dialogs.h"

namespace pawlodge {

namespace {

// Pages whose resource id the program's own dialogs name.
constexpr int kRatesHelpId = 22;
// Every template here carries an id of its own, and AddHelpDialogs uses each constant once. This
// page and 1704 both explain how to change the data set, but they are separate pages with separate
// texts: this one belongs to a dialog's help button, 1704 to the Help menu. A change in that
// procedure has to be made in both.
constexpr int kChangeDataSourceHelpId = 31;
constexpr int kDirectoryChoiceHelpId = 34;
constexpr int kEstablishmentHelpId = 35;
// The help for choosing where a backup goes. The longer advice on why and how often to back up is
// page 1701, reached from the Help menu, so the two ids are not interchangeable.
constexpr int kBackupHelpId = 43;
constexpr int kStandardExtrasHelpId = 78;

// The other pages take ids of the help range.
constexpr int kInitialHelpId = 1700;
// The range runs without a gap from 1700 to 1716, seventeen pages. With the six ids above and the
// two picture stories, AddHelpDialogs builds 25 templates. A constant alone makes no page: a new
// one also needs a text, a title and a push_back in AddHelpDialogs, and a value that no other
// dialog uses.
constexpr int kBackupAdviceId = 1701;
constexpr int kColourPrintingHelpId = 1702;
constexpr int kClientDeletionHelpId = 1703;
constexpr int kChangeDataDirectoryHelpId = 1704;
constexpr int kEmergencyHelpId = 1705;
constexpr int kAboutId = 1706;
constexpr int kPrintingColourSelectionId = 1707;
constexpr int kPrintJobsHelpId = 1708;
constexpr int kCheckInSheetHelpId = 1709;
constexpr int kFullClientListHelpId = 1710;
constexpr int kPrinterDialogHelpId = 1711;
constexpr int kGlobalSearchHelpId = 1712;
constexpr int kNotesHelpId = 1713;
constexpr int kNewClientHelpId = 1714;
constexpr int kClientSearchHelpId = 1715;
constexpr int kCatChangesHelpId = 1716;

// Control ids count within one page, so every page can start again at 101. What 101 holds depends
// on the builder: the read-only text on a HelpPage, but the heading label in PictureStory, where
// the story itself is 102. On the About page all four ids are labels.
constexpr int kTextId = 101;
constexpr int kSecondTextId = 102;
constexpr int kThirdTextId = 103;
constexpr int kFourthTextId = 104;
// The same value as IDCANCEL in the Windows headers, as kOkId below has that of IDOK. Pages with
// Close use this one; the picture stories have an OK button and use the other.
constexpr int kCloseId = 2;
constexpr int kOkId = 1;

// Does two jobs: it is the height of the text in rows and also the row of whatever stands under
// it. Rows count from 0, so the text fills rows 0 to 13 and row 14 is the first free one. Changing
// the number moves the button along with the text.
constexpr int kPageRows = 14;
// Columns count from 0 as well, so texts and labels start at column 0 and span all four, while the
// buttons sit in column 3, the last. The buttons give that 3 as a plain number; a change here does
// not move them.
constexpr int kPageColumns = 4;
// Shared by PageText and WideLabel, so that labels and text boxes on one page end at the same
// right edge.
constexpr int kPageWidth = 330;  // dialog units

// Copies the text and puts a "\r" before every "\n". "One\n\nTwo", 8 characters, becomes
// "One\r\n\r\nTwo", 10 characters. The input must hold bare "\n" only: a text that already had
// "\r\n" would come out with "\r\r\n", so it must not be applied twice. An empty text gives an
// empty string.
std::string WithCrLf(std::string_view text) {
    std::string out;
    // Room for one line break in every 16 characters, which spares most regrowing while the copy
    // is built. It is only an estimate: 1600 characters reserve 1700, and a text with more than
    // 100 breaks still comes out right, as the string grows by itself.
    out.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n') {
            // Only the "\r" is added inside the test; the "\n" itself follows through the common
            // append below, so the pair comes out in the right order and no character is dropped.
            out += '\r';
        }
        out += c;
    }
    return out;
}

// Builds the text box used by the help pages and the picture stories alike. It starts in column 0
// at the given row, is rows high and spans the page. The line ends are converted here and nowhere
// else, so callers pass the constants as they are written. The box gets its own copy of the text.
ControlTemplate PageText(int id, std::string_view text, int row, int rows) {
    ControlTemplate memo = Memo(id, 0, row, 0, rows, kPageColumns);
    // Set in this one place, so that no builder can turn out a page whose text can be typed over.
    memo.readOnly = true;
    memo.text = WithCrLf(text);
    // Replaces the width that Memo gave the box, so it has to come after that call. WideLabel does
    // the same for labels.
    memo.width = kPageWidth;
    return memo;
}

// The common shape of 21 of the 25 pages: the text in rows 0 to 13, and Close beneath it in row
// 14, at the right. Pages that need another control or another height have builders of their own:
// PictureStory, PrintJobsPage and AboutPage. The title and text are views, and both are copied
// into the template, so it does not depend on them afterwards.
DialogTemplate HelpPage(int id, std::string_view title, std::string_view text) {
    return {id,
            std::string(title),
            {PageText(kTextId, text, 0, kPageRows), Button(kCloseId, "Close", kPageRows, 3)}};
}

// A label across the whole page. Unlike PageText it leaves line ends as they come, so a "\n" in
// the text stays a bare "\n". The text is taken by value and moved on, so a caller with a string
// to spare hands it over without a second copy.
ControlTemplate WideLabel(int id, std::string text, int row) {
    ControlTemplate label = Label(id, std::move(text), row, 0, kPageColumns);
    label.width = kPageWidth;
    return label;
}

// --- Help menu ------------------------------------------------------------

constexpr std::string_view kInitialHelpText =
    "Welcome to PawLodge. A few steps set the program up for your cattery; do them once, "
    "in this order, before you register your first client.\n"
    "\n"
    "1. The data directory\n"
    "The first time PawLodge starts it asks for the directory (folder) in which to keep "
    "your data. Give it a new folder that holds nothing else, for example a folder called "
    "CatData. Every client, cat, account and setting of this data set is kept in that one "
    "folder, which keeps things tidy and makes backing up easy. Think about the choice: "
    "once you have started, moving the data elsewhere means copying all the files by hand.\n"
    "\n"
    "2. Cattery Details\n"
    "Choose Setup, \"Cattery Details\" and fill in your establishment's name, the manager's "
    "name, the address, telephone, fax and e-mail, and the number of years a vaccination "
    "certificate stays valid. The boxes marked * must be filled in. The name is shown on "
    "the main screen and printed at the head of your accounts and arrival sheets.\n"
    "\n"
    "3. Board rates\n"
    "Choose Setup, \"Set Rates\" and enter what you charge per day (or per night) for one "
    "cat, two cats and so on up to six cats of the same owner. Choose your currency and "
    "whether you charge per day or per night. Until rates are set, PawLodge reminds you "
    "each time it starts, because it cannot price a stay without them.\n"
    "\n"
    "4. The starting account number\n"
    "Choose Setup, \"Set Account Number\" and enter the number your first account is to "
    "carry. We suggest 1000: it looks well on an account and keeps every number the same "
    "length for a long time. Each account issued afterwards takes the next number.\n"
    "\n"
    "5. More than one data set\n"
    "You may keep several separate data sets, each in its own folder: for example one for "
    "cats, one for dogs and one for other animals. Each has its own clients, rates, "
    "accounts and cattery details. Setup, \"Change Data Set\" switches to another folder; "
    "the change takes effect the next time you start PawLodge.\n"
    "\n"
    "6. The note marker over the picture\n"
    "The main screen shows a different cat picture every few days. Some of the pictures "
    "have a story behind them: while such a picture is on show, a small marker sits over "
    "its top left corner and Help, \"See Picture Notes\" tells the story. If you would "
    "rather not see the marker, untick Setup, \"Show Pic-Note indicator\"; tick it again "
    "to bring the marker back. The picture notes stay available from the Help menu either "
    "way.";

// Neighbouring literals are joined with nothing between them, here and in every text below. Each
// piece must therefore end in its own space or "\n": without the space after "accounts are" style
// endings two words would run together. A piece without "\n" simply carries on the same paragraph,
// so the source line breaks do not show on the page. The 30 days named here are repeated in
// kBackupText, and both must change together.
constexpr std::string_view kBackupAdviceText =
    "Why back up?\n"
    "Your register of clients and cats, their notes and every account you have issued are "
    "kept in the data folder on this computer. A failed hard disc, a theft, a fire, a virus "
    "or a simple slip of the mouse can lose them in a moment, and typing years of records "
    "in again from paper is a miserable job. A backup is a second copy kept somewhere "
    "else, so that after a mishap you can carry on with nothing worse than a short delay. "
    "Use Good-Housekeeping, \"Backup My Data\" at least once a week, and always before you "
    "change computers or install new software. With \"Remind Me!\" ticked, PawLodge "
    "reminds you when your last backup is more than 30 days old.\n"
    "\n"
    "Where to keep the copy\n"
    "\n"
    "Hard disc. A second hard disc, inside the computer or plugged in, is quick, roomy and "
    "can be used every day. A copy in another folder of the same disc protects you from "
    "your own mistakes but not from the disc failing, so a second disc is much the better "
    "choice.\n"
    "\n"
    "Memory stick. Small, cheap, fast and easy to carry away. Choose \"Use another drive\" "
    "and give the stick's drive letter. Keep the stick away from the computer, at home or "
    "in a handbag, so that a fire or a burglar cannot take both. Two sticks used in turn "
    "are better still.\n"
    "\n"
    "CD. Sturdy and long-lasting once written, though it cannot be written over. After a "
    "backup to another drive, copy the backup folder onto a CD with your disc-writing "
    "program: a good habit once a month, with the CD kept in a safe place.\n"
    "\n"
    "Floppy disc. Slow, small and prone to wear, but it works when nothing else is to hand. "
    "PawLodge tests and empties each disc before writing to it and asks for the next disc "
    "when one is full, so have a few spare discs ready and number them as you go.\n"
    "\n"
    "How long it takes\n"
    "To a hard disc or memory stick: a few seconds, even for a large register. To floppy "
    "discs: a minute or two for each disc; the Backup Options window tells you how many "
    "discs you need and roughly how many minutes it will take.\n"
    "\n"
    "Including the program file\n"
    "The backup copies your data. If you wish, you can also copy the PawLodge program file "
    "into the same backup folder or onto the same stick or CD: then one copy holds all you "
    "need to start again on a new computer. Restoring a backup never replaces the program "
    "you are running.";

// The colour rules follow the Sex letters explained in kNewClientText: f prints red, m blue, and a
// capital M or F black, so a spayed female is red and an unspayed one black. The ten colours and
// the multi-coloured swatch are listed again in kPrintingColourSelectionText, in the same order; a
// colour added to one list belongs in the other. The two leading spaces of a line are its indent
// on the page.
constexpr std::string_view kColourPrintingText =
    "With a colour printer PawLodge can make its sheets brighter and the important lines "
    "easier to spot at a glance.\n"
    "\n"
    "Which lines print in colour\n"
    "  Headings are printed in blue.\n"
    "  Female cats (f in the Sex box) are printed in red.\n"
    "  Male cats (m in the Sex box) are printed in blue.\n"
    "  Cats that are not neutered (a capital M or F) are printed in black, so that they "
    "stand apart.\n"
    "  Note lines whose Red box you ticked in the client's details, and the check-in notes "
    "you ticked for red printing, come out in red.\n"
    "\n"
    "Choosing the sheets\n"
    "Colour is chosen sheet by sheet. Choose Setup, \"Set Printing Options\" and tick each "
    "sheet you want in colour: Arrival Sheet 1, Arrival Sheet 2 (the arrival details and "
    "the departure details are ticked separately), Arrival Sheet 3 (the pen label), the "
    "Client's Account and the Account Copy. Sheets left unticked print in black, which "
    "saves your colour ink for the sheets that matter.\n"
    "\n"
    "The colour of your establishment's name\n"
    "In the same window you choose the colour of your cattery's name at the head of the "
    "account and of the first arrival sheet. Each colour has its own small swatch: blue, "
    "brown, green, dark green, red, magenta, cyan, olive, yellow and black. For example, "
    "with dark green chosen, an account begins with your cattery's name in dark green "
    "above the black and blue lines of the account itself. The name takes its colour on "
    "the sheets ticked for colour printing.\n"
    "\n"
    "Multi-coloured\n"
    "The last swatch, the multi-coloured one, gives the name a different colour chosen at "
    "random for every sheet printed: cheerful, and a quick way of telling one sheet from "
    "the next on a busy day.\n"
    "\n"
    "Your choices are kept with the data set and used from the next sheet printed.";

// Sets out the two choices by what can be taken back: removal deletes the files for good, while
// hiding keeps them all and can be reversed through "View Past Clients". Hidden clients are not
// the inactive ones of kPrintJobsText, which are marked by another command and can still be
// printed in the client list. The words for the two must be kept apart when this is edited.
constexpr std::string_view kClientDeletionText =
    "When a client no longer comes to you, you can take them out of your active register "
    "in one of two ways.\n"
    "\n"
    "Permanently remove all this client's files\n"
    "Every file belonging to the client is deleted from the data folder: their details and "
    "cats, the note book and auto memo, the departed cats and all their accounts. The "
    "client disappears from every list, search and report. This cannot be undone (except "
    "by restoring an older backup), so choose it only for a client entered by mistake or "
    "one you are sure you will never need again.\n"
    "\n"
    "Transfer this client to the 'Hidden Clients' list\n"
    "The client is taken out of the active register, so their name no longer turns up in "
    "searches, lists and reports, but nothing is deleted: all their files stay in the data "
    "folder. Tasks, \"View Past Clients\" lists the hidden clients; there you can look at "
    "their details, restore a client to the active register when they come back, or delete "
    "them for good later on. This is the safer choice, and the one selected when the "
    "window opens.\n"
    "\n"
    "Press \"Do it\" to carry out the choice you selected, or Cancel to leave the client "
    "as they are.";

// The Help menu's account of a change of data set, told as two steps because the new folder is
// opened only at the next start. kChangeDataSourceText tells the same from the dialog's side and
// kDirectoryChoiceText explains the question asked when the folder already holds data, so the
// three have to agree. Captions in quotes are plain text: nothing here ties them to the menus, and
// a renamed command has to be corrected by hand.
constexpr std::string_view kChangeDataDirectoryText =
    "PawLodge keeps each data set in a directory (folder) of its own. To work in another "
    "one takes two steps.\n"
    "\n"
    "Step 1: Setup, \"Change Data Set\"\n"
    "Type the address of the folder, or press Browse and pick it. If the folder does not "
    "exist yet, PawLodge creates it and a new, empty data set will be started there. If "
    "the folder already holds PawLodge data, you are asked whether to use that data. When "
    "the folder has been recorded, PawLodge tells you so and closes.\n"
    "\n"
    "Step 2: start PawLodge again\n"
    "The program now opens the new data set. The folder in use is always shown in the "
    "main window's title bar, so you can check at a glance which data you are working "
    "on. A new data set starts without cattery details or rates: fill them in as for your "
    "first data set (see Help, \"Setup Help\").\n"
    "\n"
    "To go back to your old data, repeat the two steps with the old folder. No data is "
    "moved or copied by a change of directory; each folder keeps its own.";

// The order of the numbered steps carries the advice. Cancel and OK come first so that the user
// gets past the start-up prompts without typing in details that the restore brings back, and the
// restart comes last so that the restored data is read afresh. The limit to backups on another
// drive or folder matches kBackupText, which names "Restore Data From Backup" under that choice
// and not under floppy discs.
constexpr std::string_view kEmergencyText =
    "If PawLodge shows strange errors, your clients seem to have vanished, the rates have "
    "gone or the program no longer starts properly, your data files may have been damaged, "
    "for example by a power cut while saving, a disc fault or a virus. Do not panic, and "
    "do not start typing your clients in again: restore your last backup.\n"
    "\n"
    "1. Start PawLodge. If the \"Establishment Details\" page appears by itself, press "
    "Cancel. Do not fill it in: the restore brings your own details back.\n"
    "2. If a message says that no Boarding Charges are set (\"No Rates Set\"), press OK to "
    "accept it. Your rates come back with the backup too.\n"
    "3. Choose Good-Housekeeping, \"Restore Data From Backup\". The window tells you where "
    "and when your last backup was made. Press \"Yes, restore the old data\" and confirm.\n"
    "4. When PawLodge reports the number of files copied, close the program and start it "
    "again, so that everything is read afresh. Look at a few clients and at your rates to "
    "check that all is well.\n"
    "\n"
    "Anything entered since that backup has to be entered again, so add those clients and "
    "accounts from your paper copies, then make a fresh backup straight away.\n"
    "\n"
    "Restore uses your last backup to another drive or folder. A backup made to floppy "
    "discs is not restored by this command: copy the files from the discs' BACKUP folder "
    "back into your data folder by hand.\n"
    "\n"
    "If you have no backup at all, and the data folder itself is intact, check with Setup, "
    "\"Change Data Set\" that PawLodge is looking in the right folder: a lost folder "
    "address looks just like lost data.";

// --- Help buttons ----------------------------------------------------------

constexpr std::string_view kPrintingColourSelectionText =
    "Choose here the colour in which your cattery's name is printed at the head of the "
    "Client's Account and of the first Arrival Sheet.\n"
    "\n"
    "Click the button under the swatch of the colour you want: blue, brown, green, dark "
    "green, red, magenta, cyan, olive, yellow or black. For example, with dark green "
    "chosen an account begins with your cattery's name in dark green, and the rest of "
    "the account follows in its usual black and blue.\n"
    "\n"
    "The multi-coloured swatch at the end picks a colour at random for every sheet "
    "printed, so each account and arrival sheet comes out a little different.\n"
    "\n"
    "The name is coloured on the sheets you ticked above for colour printing; sheets "
    "printed in black keep the name in black. Your choice is kept with the data set and "
    "used from the next sheet printed.";

// The two sample lines show the same client in both orders. With two cats she takes one line in
// Client Order, but two in Cats Order, one under each cat's name. The samples are cut in the
// source only to fit its width; each is a single line up to its "\n". By the page sizes given, 150
// clients in Client Order take three A4 pages (70, 70 and 10) or five A5 pages of 30.
constexpr std::string_view kPrintJobsText =
    "Client Lists prints an address book of your clients, handy beside the telephone or "
    "for taking to the vet's.\n"
    "\n"
    "Indexing Order\n"
    "In Client Order: one line for each client, in order of surname, with the cats' "
    "names, telephone, mobile, address and vet. For example:\n"
    "  Smith Jane   (Tiddles,Bob) 01632 960123, Mob:07700 900123, 12 High Street,Oldtown "
    "{Abbey Vets}\n"
    "\n"
    "In Cats Order: one line for each cat, in order of the cats' names, with the owner's "
    "name and the same details, so that you can find the owner when you only remember "
    "the cat. For example:\n"
    "  Tiddles, Bob   (Jane Smith)  01632 960123,  Mob:07700 900123, 12 High "
    "Street,Oldtown {Abbey Vets}\n"
    "A client with several cats is listed once for each cat, at each cat's place in the "
    "list: Jane Smith appears again under Bob.\n"
    "\n"
    "Include Inactive Clients / Include Active Clients\n"
    "Tick which clients to list. Inactive clients are the ones marked with Special "
    "Operations, \"Mark Inactive Clients\"; when they are included they are printed in "
    "blue.\n"
    "\n"
    "Paper Size\n"
    "A4 paper takes 70 clients to a page, A5 paper 30. The lines are long, so we advise "
    "you to set your printer to its small type: everything then fits on the line and "
    "stays easy to read.";

// Three short lines that PrintJobsPage shows in a label and not in a text box. It goes through
// WideLabel, so its "\n" line ends are kept as written and not turned into "\r\n".
constexpr std::string_view kPaperInsertionText = "Paper insertion: \n  A4 Portrait\n  A5 Landscape";

// Dates here are day/month/year with two digits each, so 05/02/03 is 5 February 2003. The client
// form uses other patterns, a bare year for the birth and mm/yy for the last vaccination, and
// kNewClientText describes those; an example must not be carried from one page to the other. The
// text also draws a line between label notes, which last for one visit, and the notes kept with
// the client.
constexpr std::string_view kCheckInSheetText =
    "Fill in this sheet as the cats arrive.\n"
    "\n"
    "Dates\n"
    "Type every date as day/month/year with two digits for each part: 05/02/03 for the "
    "5th of February 2003, not 5/2/2003. PawLodge checks the dates and tells you if one "
    "looks wrong, and asks you to confirm a stay of more than three weeks.\n"
    "\n"
    "Times\n"
    "The arrival and departure times are free-form: write them as you like, for example "
    "10.30am, 4pm or after lunch.\n"
    "\n"
    "Cats\n"
    "Every cat of the client is ticked. Untick any cat that is not coming this time and "
    "it is left off this visit's sheets.\n"
    "\n"
    "The pages printed\n"
    "  Sheet 1: the admission register page, for your register file.\n"
    "  Sheet 2: a page to cut in half, with the arrival details on the top half and the "
    "house return (departure) sheet on the bottom half.\n"
    "  Sheet 3: the label for the cats' pen, followed by the client's special notes when "
    "\"Print Special Notes\" is ticked.\n"
    "To leave a page out, tick \"Omit Sheet 1\", \"Omit Sheet 2\" or \"Omit Sheet 3\".\n"
    "\n"
    "Notes\n"
    "The check-in note and the additional notes for the main, arrival and departure "
    "sheets are printed on those sheets; tick the red box beside a note to print it in "
    "red.\n"
    "\n"
    "Label notes and alerts\n"
    "The label heading, the label note and the alert line (which tells you whether every "
    "vaccination certificate is in date) are printed on this visit's sheets only. They "
    "are not stored with the client's details, so anything the cattery must always know "
    "belongs in the client's notes instead.";

// Two lists are described and they differ: the one in the window shows each client with their
// cats, while the one from "Print List" is numbered and gives addresses and telephone numbers. The
// address book with a choice of order is another print job, explained in kPrintJobsText.
constexpr std::string_view kFullClientListText =
    "This window lists every client of the data set, one line each, in order of surname, "
    "with their cats.\n"
    "\n"
    "The list can be scrolled: use the scroll bar, the mouse wheel, or the arrow keys and "
    "Page Up / Page Down.\n"
    "\n"
    "To see everything about a client, double click their line, or click it once and "
    "press \"Show Details\". The client's full details are shown, and from there you can "
    "print them; closing the details brings you back to this list.\n"
    "\n"
    "\"Print List\" prints a numbered listing of all your clients with their addresses and "
    "telephone numbers.";

// The choice works from the next start. A user who changes from Every Time to Never still sees the
// box for the rest of the session, and not after that. With 1st Print Only and three jobs in one
// session, the box comes up for the first job and the other two print straight away; the count
// begins again at each start.
constexpr std::string_view kPrinterDialogText =
    "Before PawLodge prints, it can show the Print Dialog Box: the window in which you "
    "choose the printer and the number of copies, change the printer's own settings, or "
    "cancel the printing altogether. Choose how often you want to see it.\n"
    "\n"
    "Every Time\n"
    "The box appears before every print job. Best if you use more than one printer, or "
    "often want extra copies.\n"
    "\n"
    "Never\n"
    "PawLodge prints straight away on your usual printer. Quickest when you have one "
    "printer and it is always ready.\n"
    "\n"
    "1st Print Only\n"
    "The box appears for the first print job after PawLodge starts, so that you can check "
    "the printer once a day; the jobs after it print straight away.\n"
    "\n"
    "Your choice is kept with the data set and takes effect the next time the data set is "
    "opened, that is, when you next start PawLodge.";

// The extra is a fixed sum for each account, whatever the length of the stay: with 2.50 set, a
// stay priced at 30.00 comes to 32.50. The text names two ways out, and they differ in reach:
// cancelling on the account sheet affects that one account, clearing both boxes stops the charge
// for all later ones.
constexpr std::string_view kStandardExtrasText =
    "A standard extra is a charge added to every account you issue: for example a heating "
    "charge in winter, or the flea treatment you give every boarder.\n"
    "\n"
    "Name of Extra: the words printed on the account, for example Heating.\n"
    "Charge Amount: the amount added to each account, for example 2.50.\n"
    "\n"
    "Once set, the standard extra appears on every account sheet and is added to the "
    "account unless you cancel it on the account sheet for that one account. It is shown "
    "only while one is set: to stop charging it altogether, clear both boxes here and "
    "press OK.";

// The search covers active clients, which agrees with kClientDeletionText, where a hidden client
// no longer turns up in searches. Part of a word is enough, so Glouc also finds Gloucester. The
// fields are named in step 3 as plain text, so a tick box added to or taken from the window has to
// be entered here by hand.
constexpr std::string_view kGlobalSearchText =
    "Global Search looks through the whole database of active clients for a word, several "
    "words or just part of a word, wherever it was typed.\n"
    "\n"
    "1. Type what you are looking for, for example tabby, Abbey Vets, or just Glouc.\n"
    "\n"
    "2. Choose how to compare. \"Case specific\" finds the text only when it is written "
    "exactly as you typed it, capitals and all: Tabby finds Tabby but not tabby. \"Case "
    "independent\" finds it whether it was written in capitals or small letters.\n"
    "\n"
    "3. Tick the fields to search: address, telephone and mobile, vet, style, surname, "
    "first name, cats' names, colours and breeds, notes and auto memos, favourite and "
    "forbidden foods, e-mail. A field left unticked is excluded from the search. \"Tick "
    "all\" ticks every field so that you can untick the few you do not want; \"Untick "
    "all\" clears them so that you can tick just one or two.\n"
    "\n"
    "4. Press Search. Every entry where the text was found is listed with the client's "
    "surname, first name and where it was found. Double click a line, or select it and "
    "press \"Show Details\", to see that client in full.\n"
    "\n"
    "The search reads every client's record, so with a large register it may take a "
    "moment.";

// Explains a yes or no question, so each answer is told by its result. Yes takes over the folder
// with its data from the next start; No records nothing and the present folder stays in use.
// Neither answer empties the folder, which is why the last paragraph sends a user who wants a new
// data set to a new folder.
constexpr std::string_view kDirectoryChoiceText =
    "The directory (folder) you gave already holds PawLodge data: a client index, and "
    "perhaps clients, rates and accounts.\n"
    "\n"
    "Yes: use the data that is there. The folder becomes your data directory and "
    "PawLodge works with that data set from its next start.\n"
    "\n"
    "No: leave things as they are. The folder is not registered, and your current data "
    "directory stays in use.\n"
    "\n"
    "A new data set cannot be created in a folder where data already exists: it would mix "
    "with the records there or overwrite them. To start a new, empty data set, answer No "
    "and give the address of a new folder instead.";

// The advice to keep to one page rests on the note page not scrolling: a line below the edge of
// the box would be out of sight. The four note lines mentioned at the start are those of the
// client form, and kNewClientText gives the same number and points back to the Note Book for
// longer notes.
constexpr std::string_view kNotesText =
    "The Note Book holds one page of notes for each client: whatever you want to remember "
    "that does not fit the four note lines of the client's details. Medicines and doses, "
    "a cat's habits, how the owner likes to be contacted, what happened on earlier "
    "visits.\n"
    "\n"
    "How to edit\n"
    "Click in the page where you want to write and type. Press Enter to start a new line. "
    "To change something, select it with the mouse and type over it, or delete it with "
    "the Delete or Backspace key. Press OK to keep the page, or Cancel to leave it as it "
    "was.\n"
    "\n"
    "Keep to one page\n"
    "The page does not scroll. Write no more lines than fit in the box: lines below the "
    "bottom of the box would be out of sight. When the page is full, shorten or remove "
    "old entries.\n"
    "\n"
    "The notes appear as the client's special notes when you make an arrival sheet or "
    "issue an account, and can be printed after the pen label.";

// States the entry rules box by box, with examples that keep them. The surname needs more than
// three letters, so four are the least: Wood will do, Lee will not. The Sex letter holds two
// facts, M or F for the sex and a capital for not neutered. The rule on the capital first letter
// also matters to kClientSearchText, whose surname search tells capitals from small letters.
constexpr std::string_view kNewClientText =
    "Fill in the owner's details at the top and one row for each cat, up to six cats. "
    "Press OK when you have finished: PawLodge checks every box and tells you if "
    "something needs correcting.\n"
    "\n"
    "Names\n"
    "The First Name must be filled in (type unknown if you do not know it). The Surname "
    "must have more than three letters and start with a capital letter; it may contain "
    "letters, spaces, hyphens, apostrophes and full stops, so O'Neil-Smith is fine.\n"
    "\n"
    "Notes\n"
    "Four short lines for things nobody must miss, for example Diabetic - insulin twice "
    "daily. Tick the Red box beside a line to have it printed in red on the check-in "
    "sheet; PawLodge marks such a line by storing #R# in front of it, and takes the mark "
    "off again when you untick the box. Longer notes belong in the client's Note Book "
    "(Tasks, \"Make Notes\").\n"
    "\n"
    "The cats\n"
    "  DoB: the year of birth only, for example 2003. Leave it empty if it is not known.\n"
    "  Sex: one letter out of MmFf. M is a male and F a female; a capital letter means "
    "the cat is not neutered, a small letter that it is (m a neutered male, f a spayed "
    "female).\n"
    "  Chip/Ins: C+ chipped, C- not chipped, I+ insured, I- not insured. Put the two "
    "together, for example C+I- for a cat that is chipped but not insured. Small letters "
    "do as well; leave the box empty when you do not know.\n"
    "  Last Vac: the month and year of the last vaccination as mm/yy, for example 03/09 "
    "for March 2009.\n"
    "To record that a cat has gone, clear its name: PawLodge asks what happened and keeps "
    "the cat among the client's other cats.\n"
    "\n"
    "Known\n"
    "A rating from 0 to 10 of how well the cattery knows the client and the cats: 0 or 1 "
    "for newcomers, 10 for old friends. It must be filled in for a new client; put 1 if "
    "you are not sure.\n"
    "\n"
    "Last In and Last Out are filled in for you when arrival sheets and accounts are made, "
    "but you may correct them here.";

// Gives the counting rule behind the board charge: a cat that comes on Monday and leaves on
// Thursday is charged for four days, or for three nights. The choice between the two is made under
// "Set Rates" and not in this window, so the text sends the user there. Only two of the boxes are
// described as required, the name and the validity period in years.
constexpr std::string_view kEstablishmentText =
    "These details belong to this data set and are printed at the head of your accounts "
    "and arrival sheets.\n"
    "\n"
    "Required fields\n"
    "Two boxes must be filled in: the Establishment Name, your cattery's name (also shown "
    "on the main screen), and the Vaccination Validity Period, the number of years a "
    "vaccination certificate counts as valid. Without them PawLodge cannot work, and it "
    "closes rather than store incomplete details.\n"
    "\n"
    "Per day or per night\n"
    "Whether you charge per day or per night is chosen with Setup, \"Set Rates\". Per day "
    "counts the arrival day and the departure day both; per night counts the nights "
    "spent, one fewer.\n"
    "\n"
    "Type Size (1->5)\n"
    "The size in which the manager's name line is printed on the account: 1 is the "
    "largest and 5 the smallest. 2 suits most names; choose a smaller size for a long "
    "one.\n"
    "\n"
    "Arrival Sheet and Account Sheet: tick where your establishment's name is to be "
    "printed. The three lines for the foot of the arrival sheet and the names to appear "
    "on accounts are optional.\n"
    "\n"
    "A note on vaccination\n"
    "Most vets give yearly boosters, so 1 year is the usual setting. When a cat arrives, "
    "the arrival sheet warns you if its last vaccination is older than this period, or "
    "unknown. If your vet advises a longer interval for some vaccines, enter the number "
    "of years you are willing to accept.";

// The doubled backslash is C++ escaping: the page shows D:\MYNEWDIR with one. The text covers both
// uses of the window, a new folder and one that already holds data, because the same box serves
// for both. It ends with the restart, as kChangeDataDirectoryText does.
constexpr std::string_view kChangeDataSourceText =
    "PawLodge can keep several separate data sets, each in a directory (folder) of its "
    "own: for example one for cats, one for dogs and one for other animals, or one for "
    "each of two catteries. Each data set has its own clients, rates, accounts and "
    "cattery details.\n"
    "\n"
    "Creating a data set\n"
    "Enter the address of a new folder, drive letter included, for example D:\\MYNEWDIR, "
    "or press Browse and pick a place. If the folder does not exist, PawLodge creates "
    "it; the new data set starts empty.\n"
    "\n"
    "Switching to another data set\n"
    "Enter or browse to the folder of the data set you want. PawLodge notices that it "
    "already holds data and asks whether to use it.\n"
    "\n"
    "When you press OK the folder becomes your active directory and PawLodge closes. "
    "Start it again to work in that data set; its folder is shown in the title bar.";

// The Yes and No answers are best followed with figures. With 8.00 present, typing 9.00 and
// answering Yes gives previous 8.00, present 9.00 and a new date of change. Correcting that to
// 9.50 with No gives previous 8.00, present 9.50 and the same date. Answering Yes to the
// correction would push the mistaken 9.00 into the previous column, and stays across the rise
// would be priced with it.
constexpr std::string_view kRatesText =
    "Enter in the Present Rates column what you charge per day (or per night) for one "
    "cat, two cats, and so on up to six cats of the same owner.\n"
    "\n"
    "Why there are two columns\n"
    "When your prices go up, a cat that arrived before the rise and leaves after it "
    "should pay the old rate for the days before the rise and the new rate for the rest. "
    "PawLodge therefore keeps both the present and the previous rates, with the moment "
    "they changed, and charges such a stay so many days before the rise and so many "
    "after.\n"
    "\n"
    "The Previous Rates column cannot be typed into: PawLodge fills it.\n"
    "  Yes: answer Yes when you are changing your prices. The rates that were present "
    "until now move into the previous column, the rates you typed become the present "
    "ones, and the change is dated now.\n"
    "  No: answer No to correct a mistake in the present rates. They are changed without "
    "altering the previous values or the date of the change.\n"
    "The first time rates are saved for a new data set, the previous column is filled "
    "with the same rates.\n"
    "\n"
    "Choose also your currency and whether you charge per day or per night.";

// The two searches match differently. A surname is matched from its first letter, so Wood finds
// Woodfield; a cat's name is matched anywhere, so Tom finds BigTom too. The example wood finds
// nothing because the surname rule in kNewClientText demands a capital first letter. With 15
// matches, more than the 12 shown at a time, the advice is to type more letters.
constexpr std::string_view kClientSearchText =
    "Type the client's surname, or just its first letters, and press OK.\n"
    "\n"
    "The name is case-sensitive: type it as it was registered, with an upper-case first "
    "letter. Wood finds Wood, Woodfield and Woodman, but wood finds nothing.\n"
    "\n"
    "Search for Person looks for the owner's surname. Search for Cat looks for a cat's "
    "name instead, anywhere in the name, so Tom finds Tom, Tommy and BigTom: useful when "
    "you remember the cat but not the owner. A cat search reads every client, so it takes "
    "a little longer.\n"
    "\n"
    "The matching clients are then listed with their cats, up to 12 at a time. Click the "
    "button beside the line you want and press OK. If there are more than 12 matches, "
    "type more letters of the name to narrow the search.";

// Both ways of backing up begin by deleting: every file on a floppy disc, or the old backup files
// in the chosen folder. The text says so under each choice, before the user presses OK, and those
// warnings should stay if it is shortened. The 30 days of the reminder are also given in
// kBackupAdviceText.
constexpr std::string_view kBackupText =
    "Choose where to back up your data, then press OK.\n"
    "\n"
    "Use Floppy (drive A:)\n"
    "Your data is copied to floppy discs. The window tells you how many discs you need and "
    "roughly how long it will take. Every file on each disc is deleted before the disc is "
    "used, so use blank or spare discs, and number them as PawLodge asks for them.\n"
    "\n"
    "Use another drive\n"
    "Your data is copied into a folder on another drive: a second hard disc, a memory "
    "stick and so on. Enter the drive letter and a name (one word) for the folder, or keep "
    "the ones offered. The old backup files in that folder are deleted before the new "
    "copies are made, so keep the folder for PawLodge backups alone. The folder is "
    "remembered for next time, and \"Restore Data From Backup\" restores from it.\n"
    "\n"
    "Reminders\n"
    "PawLodge records when you last backed up. With Good-Housekeeping, \"Remind Me!\" "
    "ticked it warns you at start-up when the last backup is more than 30 days old; "
    "\"Show Last Backup\" tells you when and where it went.\n"
    "\n"
    "What is backed up\n"
    "Only the program's own data files: your clients, accounts, notes, rates and cattery "
    "details in the data folder. Letters and documents elsewhere on the computer are not "
    "included.";

// Follows on from kNewClientText, which tells the user to clear a cat's name to record that it has
// gone; this page explains the question that comes up as a result. It allows for a name cleared by
// accident, when Cancel leaves the cat in place. Ten departed cats are kept, so by the text an
// eleventh pushes out the oldest.
constexpr std::string_view kCatChangesText =
    "You cleared the name of one of the client's cats, so PawLodge asks what has happened "
    "to it before taking it off the client's list of cats.\n"
    "\n"
    "Choose the reason: Lost, Death, New Home or Other. Then add a short note if you wish, "
    "for example Went to live with the owner's sister, or Died peacefully aged 18.\n"
    "\n"
    "Press OK: the cat is filed among the client's other cats with its colour, breed, "
    "year of birth, the date it left, its age and your note. The last ten cats that have "
    "gone are kept, and \"See Other Cats\" in the client's full details lists them. The "
    "cat's row on the client form is then free for a new cat.\n"
    "\n"
    "Press Cancel if you cleared the name by mistake: the cat stays as it was.";

// --- The two picture stories ------------------------------------------------

constexpr std::string_view kMarmaladeStory =
    "Marmalade first came to us when he was two: a big ginger tom with a nick out of one "
    "ear and the loudest purr in the cattery. His family were moving house, and he "
    "boarded with us for six weeks while the new garden was made ready for him.\n"
    "\n"
    "Every morning he sat at the front of his run and watched the robins on our garden "
    "wall, chattering at them through the wire. On the day he went home his owner "
    "promised us a photograph, and this is it: Marmalade on top of his own new garden "
    "wall, keeping an eye on his kingdom.\n"
    "\n"
    "He has spent every summer holiday with us since, and he still will not touch "
    "anything but chicken.";

// Shown in a box of 7 rows, half the height of a help page, so a story should stay about this
// short. The heading is not part of the text: AddHelpDialogs passes it to PictureStory separately.
constexpr std::string_view kWillowStory =
    "Willow is a little tortoiseshell who was found one wet October evening, a soaked "
    "and shivering kitten, under the apple tree at the bottom of our paddock. Nobody ever "
    "came forward to claim her, so she stayed.\n"
    "\n"
    "She grew up to be the cattery's own receptionist. She looks over every new arrival "
    "through the window of the run, sits on the desk whenever the accounts are being "
    "done, and has been known to walk across the keyboard in the middle of a client's "
    "address.\n"
    "\n"
    "This picture was taken on her first birthday: back up the same apple tree, this time "
    "by choice, and looking very pleased with herself.";

// Both stories have the same window title, "Picture Notes", so the heading in row 0 is what tells
// one from the other. The heading is taken by value because the label keeps it; the story is only
// a view, since PageText makes its own copy while converting the line ends.
DialogTemplate PictureStory(int id, std::string heading, std::string_view story) {
    // Rows are given as plain numbers here: the heading in row 0, the story in the 7 rows from 1
    // to 7, and OK in row 8. A taller story box needs the button's row raised by as much, or the
    // two overlap.
    return {id,
            "Picture Notes",
            {WideLabel(kTextId, std::move(heading), 0), PageText(kSecondTextId, story, 1, 7),
             Button(kOkId, "OK", 8, 3)}};
}

// The paper-insertion advice stands in a label of its own below the page.
DialogTemplate PrintJobsPage() {
    // The label takes row 14, where HelpPage has its button, so Close moves down to row 15. Both
    // are counted from kPageRows and follow if the height of the text changes. The label uses the
    // second text id, as 101 is taken by the page text.
    return {kPrintJobsHelpId,
            std::string(kHelpPrintJobs),
            {PageText(kTextId, kPrintJobsText, 0, kPageRows),
             WideLabel(kSecondTextId, std::string(kPaperInsertionText), kPageRows),
             Button(kCloseId, "Close", kPageRows + 1, 3)}};
}

// Built of labels alone, one to a row, with Close in row 4 below them. Nothing here passes through
// WithCrLf, which suits single paragraphs without line ends. The version and release lines are
// fixed strings and have to be edited by hand for each release.
DialogTemplate AboutPage() {
    return {kAboutId,
            std::string(kHelpAbout),
            {WideLabel(kTextId, "PawLodge  (Version 10.07)", 0),
             WideLabel(kSecondTextId, "Released July 2010", 1),
             WideLabel(kThirdTextId,
                       "The cattery's front desk: clients and their cats, board rates, "
                       "accounts, arrival sheets, lists, reports and backups.",
                       2),
             WideLabel(kFourthTextId, "Alternative Icons", 3), Button(kCloseId, "Close", 4, 3)}};
}

}  // namespace

// Appends the 25 pages to out and leaves what is already there alone, so it can share one list
// with other dialogs. It does not look for duplicates: a second call on the same list would add
// every page again under the same ids. Each line pairs an id, a title and a text by hand, and
// since titles and texts are both string views, the compiler does not notice if they are swapped
// or taken from another page.
void AddHelpDialogs(std::vector<DialogTemplate>& out) {
    // Help menu.
    out.push_back(HelpPage(kInitialHelpId, kHelpInitial, kInitialHelpText));
    out.push_back(HelpPage(kBackupAdviceId, kHelpBackupAdvice, kBackupAdviceText));
    out.push_back(HelpPage(kColourPrintingHelpId, kHelpColourPrinting, kColourPrintingText));
    out.push_back(HelpPage(kClientDeletionHelpId, kHelpClientDeletion, kClientDeletionText));
    out.push_back(
        HelpPage(kChangeDataDirectoryHelpId, kHelpChangeDataDirectory, kChangeDataDirectoryText));
    out.push_back(HelpPage(kEmergencyHelpId, kHelpEmergency, kEmergencyText));
    // Takes no arguments, as AboutPage holds its id, title and labels itself. PrintJobsPage below
    // works in the same way.
    out.push_back(AboutPage());

    // Help buttons of the working dialogs.
    out.push_back(HelpPage(kPrintingColourSelectionId, kHelpPrintingColourSelection,
                           kPrintingColourSelectionText));
    out.push_back(PrintJobsPage());
    out.push_back(HelpPage(kCheckInSheetHelpId, kHelpCheckInSheet, kCheckInSheetText));
    out.push_back(HelpPage(kFullClientListHelpId, kHelpFullClientList, kFullClientListText));
    out.push_back(HelpPage(kPrinterDialogHelpId, kHelpPrinterDialog, kPrinterDialogText));
    out.push_back(HelpPage(kStandardExtrasHelpId, kHelpStandardExtras, kStandardExtrasText));
    out.push_back(HelpPage(kGlobalSearchHelpId, kHelpGlobalSearch, kGlobalSearchText));
    out.push_back(HelpPage(kDirectoryChoiceHelpId, kHelpDirectoryChoice, kDirectoryChoiceText));
    out.push_back(HelpPage(kNotesHelpId, kHelpNotes, kNotesText));
    out.push_back(HelpPage(kNewClientHelpId, kHelpNewClient, kNewClientText));
    out.push_back(HelpPage(kEstablishmentHelpId, kHelpEstablishment, kEstablishmentText));
    // Easily confused with kChangeDataDirectoryHelpId above, whose title and text have similar
    // names. The id, title and text of one page must all come from the same set.
    out.push_back(HelpPage(kChangeDataSourceHelpId, kHelpChangeDataSource, kChangeDataSourceText));
    out.push_back(HelpPage(kRatesHelpId, kHelpRates, kRatesText));
    out.push_back(HelpPage(kClientSearchHelpId, kHelpClientSearch, kClientSearchText));
    out.push_back(HelpPage(kBackupHelpId, kHelpBackup, kBackupText));
    out.push_back(HelpPage(kCatChangesHelpId, kHelpCatChanges, kCatChangesText));

    // The stories of the two pictures that have one.
    out.push_back(
        PictureStory(kPictureNoteDialogFirst, "Marmalade on the garden wall", kMarmaladeStory));
    // The ids of the two stories come from an included header and not from the constants at the
    // top, so a new help id must be checked against them as well. A third story would need an id
    // there, a text beside these two and a line here.
    out.push_back(PictureStory(kPictureNoteDialogSecond, "Willow in the apple tree", kWillowStory));
}

}  // namespace pawlodge
