/*
 * Takes a picked client off the active list, either together with its files or by moving its index
 * entry to the past clients. DeleteClient lets PickClient settle the current client, and the
 * dialog then passes the choice to RemoveClientForGood or TransferClientToPast. Both work on the
 * current client held in Program, and set the index position to 0 once it no longer names that
 * client.
 */
#include "clients/past_clients_deletion.h"

#include "app/state/program.h"
#include "clients/past_clients_files.h"
#include "clients/pick_client.h"
#include "help/help_dialogs.h"

namespace pawlodge {

namespace {

class ClientDeletionLogic : public DialogLogic {
  public:
    explicit ClientDeletionLogic(Program& program) : program_(program) {}

    void Open(Form& form) override {
        const ClientRecord& record = program_.clientRecord;
        form.SetText(kClientDeletionPrompt,
                     "You can completely remove all files relating to " + record.style + " " +
                         record.firstName + " " + record.surname +
                         "\nor\ntransfer them to your 'Old Client' file\n\nPlease selct your "
                         "choice below.");
        // The transfer is ticked at the start, so pressing the button without a further choice
        // keeps the client's files.
        form.SetTicked(kClientDeletionTransfer, true);
    }

    void Press(Form& form, int id) override {
        if (id == kIdHelp) {
            ShowHelp(program_.desk(), kHelpClientDeletion);
        } else if (id == kClientDeletionDoIt) {
            if (form.IsTicked(kClientDeletionRemove)) {
                RemoveClientForGood(program_);
            } else if (form.IsTicked(kClientDeletionTransfer)) {
                // The result is not needed here: a full past list has already been told, and the
                // dialog closes either way.
                TransferClientToPast(program_);
            }
            form.Close(kClientDeletionDoIt);
        } else if (id == kIdCancel) {
            form.Close(kIdCancel);
        }
    }

  private:
    Program& program_;
};

}  // namespace

void RemoveClientForGood(Program& program) {
    // The files go by currentStem and the entry by currentIndexPosition, so both must belong to
    // the same client on entry.
    RemoveClientFilesTelling(program, program.currentStem);
    if (RemoveClientEntry(program.clientIndex, program.currentIndexPosition)) {
        SortAndSaveClientIndex(program.files, program.dataDirectory, program.clientIndex,
                               program.collator());
    }
    // The position now names another client, or none.
    program.currentIndexPosition = 0;
}

bool TransferClientToPast(Program& program) {
    // Copied before the move, because afterwards the position may name another client; the stem is
    // needed for the check below.
    const ClientIndexEntry entry = ClientEntry(program.clientIndex, program.currentIndexPosition);
    const IndexChange change =
        MoveClientToPast(program.files, program.dataDirectory, program.clientIndex,
                         program.currentIndexPosition, program.collator());
    if (change.status == IndexChangeStatus::TargetFull) {
        program.Message("The Past Clients list is full: it holds 599 clients.\n" +
                            program.clientRecord.firstName + " " + program.clientRecord.surname +
                            " stays in the client list.",
                        "Past Clients Full");
        return false;
    }
    if (change.status == IndexChangeStatus::NoSuchEntry) {
        return false;
    }
    // A failed write has been told by the file system. Once the past index
    // is written the resident index has dropped the client, whatever else failed.
    if (!StemInUse(program.clientIndex, entry.stem)) {
        program.currentIndexPosition = 0;
    }
    return change.ok();
}

void DeleteClient(Program& program) {
    if (!PickClient(program, kTaskCodeDeleteClient)) {
        return;
    }
    ClientDeletionLogic logic(program);
    RunDialog(program.desk(), kClientDeletionDialog, logic);
}

}  // namespace pawlodge
