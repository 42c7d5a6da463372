/*
 * Fills the command table with the client care commands. Three of them map straight to a function,
 * while the notes and auto memo commands first call PickClient and open their editor on the
 * current program only when it returns true, so an abandoned pick ends the command there.
 */
#include "app/state/command_table.h"
#include "app/state/program.h"
#include "clients/auto_memo_entry.h"
#include "clients/global_search.h"
#include "clients/notes_book.h"
#include "clients/past_clients_deletion.h"
#include "clients/past_clients_list.h"
#include "clients/pick_client.h"

namespace pawlodge {

namespace {

constexpr int kCommandMakeNotes = 11866;
constexpr int kCommandSetAutoMemo = 11868;

}  // namespace

void AddClientCareCommands(CommandTable& table) {
    table.Add(kCommandDeleteClient, DeleteClient);
    table.Add(kCommandViewPastClients, ViewPastClients);
    table.Add(kCommandMakeNotes, [](Program& program) {
        if (PickClient(program, kTaskCodeMakeNotes)) {
            EditNoteBook(program);
        }
    });
    table.Add(kCommandSetAutoMemo, [](Program& program) {
        if (PickClient(program, kTaskCodeSetAutoMemo)) {
            EditAutoMemo(program);
        }
    });
    table.Add(kCommandGlobalSearch, RunGlobalSearch);
}

}  // namespace pawlodge
