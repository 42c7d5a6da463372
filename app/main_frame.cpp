/*
 * Carries the program from start to end: it reads the options, runs the start-up sequence, sends
 * menu commands through a table and performs the exit steps. The Program object holds the state
 * shared by these calls, and its ended flag stops further commands and timer repaints.
 * RunExitSteps is reached from several paths, and two flags let it work only after the data set
 * was opened and only once.
 */
#include "app/main_frame.h"

#include "accounts/startup_records.h"
#include "app/shell_commands.h"
#include "app/shell_messages.h"
#include "app/shell_settings.h"
#include "app/start_up.h"
#include "help/help_dialogs.h"
#include "help/picture_notes.h"
#include "printing/print_job.h"
#include "resources/menu.h"
#include "store/rate_table.h"

namespace pawlodge {

MainFrame::MainFrame(Services& services) : program_(services), clock_(MakeClockGeometry()) {
    AddShellCommands(table_);
    AddClientCommands(table_);
    AddClientCareCommands(table_);
    AddAccountCommands(table_);
    AddSheetCommands(table_);
    AddReportCommands(table_);
    AddBackupCommands(table_);
}

// The lock goes with the frame; the exit steps belong to the close paths,
// which have run by now unless the program is being torn down abruptly.
MainFrame::~MainFrame() = default;

bool MainFrame::Start(const std::vector<std::string>& args) {
    program_.options = ParseCommandLine(args);
    const std::string currentDir = program_.settings().Get(kCurrentDirKey);
    title_ = MainFrameTitle(currentDir);
    // Fixed for the whole run: the frame keeps the colour of the month in which the program
    // started.
    frameColourIndex_ = FrameColourIndex(LocalTimeOf(program_.Now()).tm_mon);

    if (!RunStartUpSequence(program_, currentDir, lock_)) {
        program_.ended = true;
        return false;
    }
    // Set only after the start-up sequence succeeded. Until then RunExitSteps does nothing, so a
    // failed start does not write a client index.
    dataSetOpen_ = true;
    RunStartUpRecords(program_);
    // The data set is open by now, so an end requested at this point still needs the exit steps
    // before Start returns false.
    if (program_.ended) {
        RunExitSteps();
        return false;
    }
    return true;
}

void MainFrame::Command(int id) {
    if (program_.ended) {
        return;
    }
    if (id == kExitButtonCommand) {
        ExitButton();
        return;
    }
    // Asked again when the command arrives, so a greyed-out entry does nothing even if its id
    // comes by another route than the menu.
    if (!State(id).enabled) {
        return;
    }
    table_.Run(id, program_);
    EndAfterCommand();
}

CommandState MainFrame::State(int id) const {
    CommandState state;
    if (id == kExitButtonCommand) {
        state.enabled = !program_.ended;
        return state;
    }
    // An id without a table entry is disabled. The cases below can narrow this but not turn it
    // back on.
    state.enabled = table_.Has(id);
    switch (id) {
        case kCommandDigitalClock:
            state.checked = program_.digitalClock;
            break;
        case kCommandPictureNoteIndicator:
            state.checked = program_.pictureNoteIndicator;
            break;
        case kCommandRemindMe:
            state.checked = program_.backupReminders;
            break;
        case kCommandEuroExchangeRate:
            state.enabled = state.enabled && program_.rates.currency == kCurrencySterling;
            break;
        case kCommandSeePictureNotes:
            state.enabled = state.enabled && PictureHasNote(program_.picture);
            break;
        default:
            break;
    }
    return state;
}

void MainFrame::ExitButton() {
    if (program_.ended) {
        return;
    }
    RunExitPrintJob(program_.printing, program_.printer());
    CloseBox();
}

void MainFrame::CloseBox() {
    // The ended flag alone is not enough to return, because it can be set while the exit steps are
    // still due.
    if (program_.ended && exitStepsDone_) {
        return;
    }
    RunExitSteps();
    program_.ended = true;
}

void MainFrame::Timer() {
    if (!program_.ended) {
        program_.desk().Repaint();
    }
}

void MainFrame::Paint(Canvas& canvas) {
    MainScreenView view;
    view.now = LocalTimeOf(program_.Now());
    view.digitalClock = program_.digitalClock;
    view.indicatorOn = program_.pictureNoteIndicator;
    view.picture = program_.picture;
    view.pictureHasNote = PictureHasNote(program_.picture);
    view.establishmentName = program_.establishment.establishmentName;
    view.frameColourIndex = frameColourIndex_;
    PaintMainScreen(canvas, view, clock_);
}

void MainFrame::RunExitSteps() {
    if (!dataSetOpen_ || exitStepsDone_) {
        return;
    }
    // Set before the work begins, so a call arriving during the save or the tidying does not start
    // them again.
    exitStepsDone_ = true;
    SortAndSaveClientIndex(program_.files, program_.dataDirectory, program_.clientIndex,
                           program_.collator());
    RunExitTidy(program_);
}

void MainFrame::EndAfterCommand() {
    // A command that ends the program (a change of data set) closes the frame
    // the normal way, so the data set it leaves is saved in order.
    if (program_.ended) {
        RunExitSteps();
    }
}

std::unique_ptr<Application> MakeApplication(Services& services) {
    return std::make_unique<MainFrame>(services);
}

}  // namespace pawlodge
