#pragma once
// Tasks, "&List All Clients" (11855): the on-screen list of every client
// with the full details of any line, the numbered client listing it prints
// ("Client Listing", 65 clients a page) and the details page of one client
// ("Full Client List").

#include <cstdint>
#include <string>
#include <string_view>

#include "sheets/client_lists.h"
#include "store/client_record.h"

namespace pawlodge {

struct Program;

inline constexpr int kCommandListAllClients = 11855;
inline constexpr std::string_view kClientListingTitle = "Client Listing";
inline constexpr std::string_view kFullClientListTitle = "Full Client List";
inline constexpr int kClientListingPerPage = 65;

// "%d Registered Clients at  %d:%02d hrs.  %02d/%02d/20%02d  -  Page %d".
std::string ClientListingHeading(int clients, std::int64_t now, int pageNumber);
// One client's line: surname, first name, the cats, the address and the
// telephone; "...." in front for an inactive client.
std::string ClientListingLine(const ClientRecord& record);

// Composes the pages of the listing, in index order, each handed to `sink`
// (each client's record is read in turn into program.clientRecord); the
// number of pages. A register without clients gives one page with its
// heading only.
int ComposeClientListingPages(Program& program, const ClientListPageSink& sink);
// The same, each page printed as "Client Listing", the print dialog offered
// for page 1 when the print-dialog mode asks for it.
void PrintClientListing(Program& program);

void ListAllClients(Program& program);

}  // namespace pawlodge
