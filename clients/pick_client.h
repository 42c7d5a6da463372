#pragma once
// PickClient: the one way a client task chooses the client it works on. The
// person types a surname or a cat's name ("Client Index"), the index (or every
// client's record, for a cat) is searched, and the person chooses one of at
// most 12 matches ("Matching Clients"). The chosen client becomes the current
// client: program.currentStem, program.currentIndexPosition and
// program.clientRecord.

#include <optional>
#include <string>
#include <string_view>

#include "store/client_record.h"

namespace pawlodge {

struct Program;
struct MatchRow;

inline constexpr int kClientIndexDialogId = 4;      // "Client Index"
inline constexpr int kMatchingClientsDialogId = 2;  // "Matching Clients"

// "Client Index" controls.
inline constexpr int kClientNameLabelId = 101;
inline constexpr int kClientNameBoxId = 102;
inline constexpr int kSearchPersonId = 103;
inline constexpr int kSearchCatId = 104;
inline constexpr std::size_t kClientNameLimit = 35;

// "Matching Clients": row k (0..11) has its text at 101 + k and its radio
// button at 113 + k.
inline constexpr int kMatchTextFirstId = 101;
inline constexpr int kMatchRadioFirstId = 113;

// Task codes the client commands set before they pick their client. Only
// kTaskDeleteClient changes how PickClient behaves: it lets a name that does
// not begin with a capital letter be searched.
inline constexpr int kTaskCodeEditClient = 1;
inline constexpr int kTaskCodeArrivalSheet = 4;
inline constexpr int kTaskCodeIssueAccount = 5;
inline constexpr int kTaskCodeMakeNotes = 10;  // also View Past Accounts
inline constexpr int kTaskCodeDeleteClient = 33;
inline constexpr int kTaskCodeSetAutoMemo = 42;

// The texts of the name box that switch the diagnostic messages on and off.
inline constexpr std::string_view kDiagnosticsOn = "DiagnosticsOn";
inline constexpr std::string_view kDiagnosticsOff = "DiagnosticsOff";

enum class SearchKind { Person, Cat };

struct ClientNameEntry {
    std::string text;  // at most 35 characters
    SearchKind kind = SearchKind::Person;
};

// Sets program.taskCode, asks for a name, searches and lets the person choose.
// True when a client was chosen: it is then the current client, its record
// loaded. False when the person cancelled the name entry, nothing matched or
// the list was left without a choice; the current record may then be that of
// any client the search read, or empty.
bool PickClient(Program& program, int taskCode);

// The three steps of PickClient, for callers that need one of them alone.

// "Client Index" until a name is accepted; nullopt when the person cancels.
// Empties the match table and the current record first; a name of exactly
// "DiagnosticsOn" / "DiagnosticsOff" switches program.diagnosticsSwitch.
std::optional<ClientNameEntry> EnterClientName(Program& program, int taskCode);

// Fills program.matchTable with at most 12 matches in index order ("Too Many
// Matches" is told when there are more). A person search matches a surname
// that contains the text and begins with its first character; a cat search
// reads every client's record and matches each cat whose name contains the
// text (one row per cat). Letter case counts.
void SearchClients(Program& program, const ClientNameEntry& entry);

// "Matching Clients" on program.matchTable; true when the person confirmed a
// row, which is then the current client.
bool ChooseClient(Program& program, const ClientNameEntry& entry);

// "(Tiddles, Bob)": the cat names from slot 0 up to the first empty slot, or
// "(No cat now)" when the client has no cat.
std::string MatchCatList(const ClientRecord& record);
// "Smith (Tiddles, Bob)".
std::string MatchRowText(const MatchRow& row, const ClientRecord& record);

}  // namespace pawlodge
