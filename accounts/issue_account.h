#pragma once
// "&Issue Account": choose the client, prepare the account, print the
// "Client's Account" and the "Account Copy", and only when printing succeeded
// store the account in the client's account file and use up the receipt number.

namespace pawlodge {

struct Program;
struct AccountRecord;

// What the person answers to "Complication!", the question whether the new
// account should replace a very similar previous one.
enum class SimilarAccountAnswer { Substitute, KeepBoth, GoBack };

// Asks "Complication!" about the working account and the stored one.
SimilarAccountAnswer AskAboutSimilarAccount(Program& program, const AccountRecord& stored);

// Prints the pages of the working account that are not omitted: the
// "Client's Account" with the print dialog when the print-dialog mode asks
// for it, then the "Account Copy", with the dialog only when the top sheet was
// omitted. False when a job failed or was cancelled (the rest is not printed).
bool PrintIssuedAccount(Program& program);

// The command.
void IssueAccount(Program& program);

}  // namespace pawlodge
