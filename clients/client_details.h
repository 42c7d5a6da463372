#pragma once
// The read-only views of clients: the full details of one active client, the
// same kind of page for a past client, and the list of all active clients.
// Each is a list of text lines composed from the client record.

#include <string>
#include <string_view>
#include <vector>

#include "store/client_record.h"

namespace pawlodge {

struct Program;

// "Client's Full Details".
inline constexpr int kClientDetailsDialogId = 12;
inline constexpr int kClientDetailsListId = 944;
inline constexpr int kClientDetailsPrintId = 101;  // closes the view to print it
inline constexpr int kSeeOtherCatsId = 102;
inline constexpr int kSeeSpecialNotesId = 103;
inline constexpr int kClientDetailsTabStops[] = {50, 70, 100};

// The previous (past) client view.
inline constexpr int kPreviousClientDialogId = 54;
inline constexpr int kPreviousClientListId = 101;

// "List of all Clients".
inline constexpr int kAllClientsDialogId = 10;
inline constexpr int kAllClientsListId = 944;
inline constexpr int kAllClientsHeadingId = 103;
inline constexpr int kAllClientsTabStops[] = {100, 240, 500};

inline constexpr int kCommandSeeClientDetails = 11859;

// The letter of a cat's sex code: "M", "F", "m", "f", and "?" when none is given.
char CatSexLetter(int catSex);

// What the full details view shows of the current client: its lines and
// whether the client has other cats (".XCT" or ".XC2") or special notes
// (".NTS") to see.
struct ClientDetails {
    std::vector<std::string> lines;
    bool otherCats = false;
    bool specialNotes = false;
};

// The full details lines of `record`. `thisYear` gives the cats' ages.
std::vector<std::string> ClientDetailsLines(const ClientRecord& record,
                                            std::string_view currentStem, int thisYear,
                                            bool otherCats, bool specialNotes);
// The same for program.clientRecord, looking for its other files.
ClientDetails ComposeClientDetails(const Program& program);

// The lines of a past client (no mobile, shorter cat lines, two-digit year of
// registration, no other-cats or notes lines), and the view's caption. The
// "OFID" line names `currentStem`, the current client's stem, as the full
// details do.
std::vector<std::string> PreviousClientLines(const ClientRecord& record,
                                             std::string_view currentStem, int thisYear);
std::string PreviousClientCaption(const ClientRecord& record);

// The heading above the list of all clients, and its lines, one per active
// client in index order (each client's record is read in turn into
// program.clientRecord). The last tab-separated column of a line is the
// client's stem.
std::string AllClientsHeading(const Program& program);
std::vector<std::string> AllClientsLines(Program& program);
// The stem of a line of that list.
std::string StemOfListedClient(std::string_view line);

// Shows "Client's Full Details" for program.clientRecord. The result is
// kClientDetailsPrintId when the person chose Print, else the close result.
int ShowClientDetails(Program& program);

// Shows the previous client view for program.clientRecord (loaded already).
void ShowPreviousClientDetails(Program& program);

// "&See Client Details": PickClient, the full details view, and the printed
// details ("Cat Details") when the view was closed with Print.
void SeeClientDetails(Program& program);

}  // namespace pawlodge
