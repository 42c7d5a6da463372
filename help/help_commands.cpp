/*
 * Registers a handler for each Help-menu command; the id is copied into the handler, while the
 * picture is read from the program when the command runs.
 */
#include "help/help_commands.h"

#include "app/state/program.h"
#include "help/help_dialogs.h"

namespace pawlodge {

void AddHelpCommands(CommandTable& table) {
    for (int command : {kCommandSetupHelp, kCommandBackupAdvice, kCommandColourPrintingHelp,
                        kCommandDeletingClientHelp, kCommandChangeDirectoryHelp,
                        kCommandEmergencyHelp, kCommandAbout, kCommandSeePictureNotes}) {
        table.Add(command, [command](Program& program) {
            RunHelpCommand(program.desk(), command, program.picture);
        });
    }
}

}  // namespace pawlodge
