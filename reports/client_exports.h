#pragma once
// Good-Housekeeping, "&File Client Addresses" and "File Client &Emails": the
// active clients' postal or e-mail addresses written to text files in the
// data folder, replacing them.

#include <string>
#include <string_view>

#include "app/state/program.h"
#include "reports/register_walk.h"

namespace pawlodge {

inline constexpr std::string_view kAddressListFileName = "Clientlist.txt";
inline constexpr std::string_view kEmailListFileName = "ClientEmails.txt";

// AddressStyle values.
inline constexpr int kAddressOwnerFirst = 0;
inline constexpr int kAddressCatsFirst = 1;

// The text of an export file and how many clients it holds. Lines end with
// carriage return and line feed, as the program's text files do.
struct ClientExport {
    std::string bytes;
    int count = 0;
};

// Each client as "style first-name surname" (with the cats-first style and a
// first cat with a name: the cats' names, then "c\o" and the owner), its
// non-empty address lines and a blank line. Clients whose record does not
// read are left out. One read of each record file.
ClientExport ComposeAddressList(const FileSystem& files, std::string_view dataDirectory,
                                const ClientIndex& index, int addressStyle,
                                WalkedClient* last = nullptr);

// Each e-mail address that holds a letter or digit and is not "Not Known",
// followed by ",". One read of each record file.
ClientExport ComposeEmailList(const FileSystem& files, std::string_view dataDirectory,
                              const ClientIndex& index, WalkedClient* last = nullptr);

// The "Address Format" dialog, then the address file and the "Completed" message.
void RunFileClientAddresses(Program& program);
// The e-mail file and the "Completed" message.
void RunFileClientEmails(Program& program);

}  // namespace pawlodge
