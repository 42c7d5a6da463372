/*
 * Fills the command table with the shell's commands. Each id is paired with a function that
 * receives the Program when the command runs, so nothing is read from it at registration. The
 * toggles flip the flags from which MainFrame::State takes its check marks, then write the setting
 * from the flipped value.
 */
#include "app/shell_commands.h"

#include "app/data_set_change.h"
#include "app/print_dialog_option.h"
#include "app/shell_settings.h"
#include "app/state/command_table.h"
#include "app/state/program.h"
#include "help/help_dialogs.h"

namespace pawlodge {

namespace {

// Each toggle flips its state, writes its setting at once and repaints when
// the screen shows it.
void ToggleDigitalClock(Program& program) {
    program.digitalClock = !program.digitalClock;
    program.desk().Repaint();
    program.settings().Set(kClockTypeKey, ClockTypeValue(program.digitalClock));
}

void TogglePictureNoteIndicator(Program& program) {
    program.pictureNoteIndicator = !program.pictureNoteIndicator;
    program.desk().Repaint();
    program.settings().Set(kPictureNotesKey, PictureNotesValue(program.pictureNoteIndicator));
}

void ToggleBackupReminders(Program& program) {
    program.backupReminders = !program.backupReminders;
    // No repaint is needed, since the main screen's view has no reminder flag.
    program.settings().Set(kReminderKey, ReminderValue(program.backupReminders));
}

}  // namespace

void AddShellCommands(CommandTable& table) {
    table.Add(kCommandDigitalClock, ToggleDigitalClock);
    table.Add(kCommandPictureNoteIndicator, TogglePictureNoteIndicator);
    table.Add(kCommandRemindMe, ToggleBackupReminders);
    table.Add(kCommandPrinterSetup, [](Program& program) { program.printer().Setup(); });
    table.Add(kCommandPrintDialogOption, RunPrintDialogOption);
    table.Add(kCommandChangeDataSet, ChangeDataSet);

    for (int id : {kCommandSetupHelp, kCommandBackupAdvice, kCommandColourPrintingHelp,
                   kCommandDeletingClientHelp, kCommandChangeDirectoryHelp, kCommandEmergencyHelp,
                   kCommandAbout, kCommandSeePictureNotes}) {
        // The id is captured by value because the loop variable is gone by the time the command
        // runs. The picture, in contrast, is read from the Program at that moment.
        table.Add(id,
                  [id](Program& program) { RunHelpCommand(program.desk(), id, program.picture); });
    }
}

}  // namespace pawlodge
