/*
 * Ties the client commands to their handlers; a command reaches its handler only through the table
 * filled here.
 */
#include "app/state/command_table.h"
#include "clients/client_details.h"
#include "clients/registration.h"

namespace pawlodge {

void AddClientCommands(CommandTable& table) {
    table.Add(kCommandNewClient, NewClient);
    table.Add(kCommandEditClientDetails, EditClientDetails);
    table.Add(kCommandSeeClientDetails, SeeClientDetails);
}

}  // namespace pawlodge
