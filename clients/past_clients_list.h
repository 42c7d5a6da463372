#pragma once
// "Vie&w Past Clients": the hidden (past) clients, each of which can be shown,
// restored to the active clients or deleted for good.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/client_record.h"

namespace pawlodge {

struct Program;

inline constexpr int kCommandViewPastClients = 11864;

// Dialog "Past Clients" (resource 53).
inline constexpr int kPastClientsDialog = 53;
inline constexpr int kPastClientsList = 101;
inline constexpr int kPastClientsDelete = 102;
inline constexpr int kPastClientsRestore = 103;
inline constexpr int kPastClientsShowDetails = 104;
inline constexpr int kPastClientsTabStops[] = {60, 150, 250};

inline constexpr std::string_view kNoPastClientsLine = "There are no Past Clients filed";

// "Previous Client list as on Monday 8/3/2004" for the local date of `now`.
std::string PastClientsCaption(std::int64_t now);

// The cats of a past client's line: the names of slots 0..2 each followed by
// ",", a "+" for each of slots 3..5, the last character taken off; "(No cat)"
// when slot 0 is empty.
std::string PastClientCats(const ClientRecord& record);
// " surname firstName\tcats\taddress lines, comma-separated\tstem".
std::string PastClientLine(const ClientRecord& record, std::string_view stem);

// One line per past client in the order of "OFIDEX.CTL", each client's record
// read in turn into program.clientRecord; the single line kNoPastClientsLine
// when the file cannot be read.
std::vector<std::string> PastClientsLines(Program& program);

// The last tab-separated column of a list line: the client's stem (as
// StemOfListedClient finds it).
std::string StemOfLine(std::string_view line);

// The whole command.
void ViewPastClients(Program& program);

}  // namespace pawlodge
