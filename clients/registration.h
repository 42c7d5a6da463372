#pragma once
// Registering a new client and editing an existing one (the Tasks menu's
// "&New Client" and "&Edit Client Details").

#include "clients/client_form.h"

namespace pawlodge {

struct Program;

inline constexpr int kCommandNewClient = 11853;
inline constexpr int kCommandEditClientDetails = 11854;
inline constexpr int kTaskEditClient = 1;

// Opens "Full Client Information" on the current client in this mode until it
// is saved or cancelled; true when it was saved.
bool RunClientForm(Program& program, ClientFormMode mode);

// "&New Client": an empty form for a new client; the buffers of the current
// client are emptied before and after.
void NewClient(Program& program);

// "&Edit Client Details": PickClient, then the form filled from the client.
void EditClientDetails(Program& program);

}  // namespace pawlodge
