/*
 * Carries one arrival from picking the client through the check-in and three sheets to saving the
 * client's record. The steps share the current stay, the client record and the print engine in
 * `program`, so each sheet is printed before the next is composed. Giving up at the pick or the
 * check-in leaves before anything is composed or saved.
 */
#include "sheets/make_arrival_sheet.h"

#include "app/state/program.h"
#include "clients/auto_memo_check.h"
#include "clients/pick_client.h"
#include "printing/colour_test_page.h"
#include "printing/print_job.h"
#include "sheets/arrival_sheets.h"
#include "sheets/check_in_dialog.h"

namespace pawlodge {

void MakeArrivalSheet(Program& program) {
    // Starts from an empty stay, so that nothing of the previous check-in is carried over.
    program.currentStay = CurrentStay{};
    if (!PickClient(program, kTaskCodeArrivalSheet)) {
        return;
    }
    CheckAutoMemo(program);
    ArrivalSheetOptions options;
    if (!RunCheckInDialog(program, options)) {
        return;
    }

    PrintEngine& engine = program.printing;
    const auto& omit = program.currentStay.omitSheet;

    // Sheet 1 is composed even when it is left out: it works out the
    // stay's length, the ages and the day names the other two print.
    ComposeAdmissionRegister(program, options);
    // Leaving sheet 1 out carries on with the others; a wanted sheet 1 that does not print ends
    // the command, before the client is marked active.
    if (omit[0] == 0 &&
        !PrintPageJob(engine, program.printer(), kArrivalSheet1Title, NormalShowDialog(engine))) {
        return;
    }

    ComposeArrivalReturnSheet(program, options);
    // The print dialog belongs to the first sheet that is printed. With sheet 1 left out, sheet 2
    // asks unless the mode is never; sheet 3 asks only when both before it were left out.
    if (omit[1] == 0) {
        PrintPageJob(engine, program.printer(), kArrivalSheet2Title,
                     omit[0] != 0 && engine.printDialogMode != kPrintDialogNever);
    }

    if (program.options.colourTestPage) {
        ComposeColourTestPage(engine.page);
    } else {
        ComposePenLabel(program, options);
    }
    if (omit[2] == 0) {
        PrintPageJob(engine, program.printer(), kArrivalSheet3Title,
                     omit[0] != 0 && omit[1] != 0 && engine.printDialogMode != kPrintDialogNever);
    }

    program.clientRecord.inactive = 0;
    SaveClientRecord(program.files, program.dataDirectory, program.currentStem,
                     program.clientRecord);
}

}  // namespace pawlodge
