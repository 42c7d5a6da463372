#pragma once
// "&Delete Client": the picked client is removed for good (its files deleted,
// its index entry dropped) or hidden (its entry moved to the past clients;
// its files stay).

namespace pawlodge {

struct Program;

inline constexpr int kCommandDeleteClient = 11852;

// Dialog "Client Record Deletion" (resource 40).
inline constexpr int kClientDeletionDialog = 40;
inline constexpr int kClientDeletionPrompt = 101;
inline constexpr int kClientDeletionRemove = 102;    // "Permanently remove ..."
inline constexpr int kClientDeletionTransfer = 103;  // "Transfer ...", selected at open
inline constexpr int kClientDeletionDoIt = 1;

// The whole command: PickClient (names need not begin with a capital here),
// then the deletion dialog for the current client.
void DeleteClient(Program& program);

// Deletes every file of program.currentStem (telling each that could not be
// deleted), then drops the entry at program.currentIndexPosition and saves
// the sorted index.
void RemoveClientForGood(Program& program);

// Moves the entry at program.currentIndexPosition to the past clients; the
// files stay. A full past index (599 clients) is told and nothing is written.
// True when the client was moved.
bool TransferClientToPast(Program& program);

}  // namespace pawlodge
