#pragma once
// "Find Numbered Account": the account number is asked for ("Account Search")
// and every client's account file in the data folder is searched for it
// ("Account Search Results").

#include <string>
#include <vector>

namespace pawlodge {

struct Program;

// The results list for account number `number`: for each account so numbered,
// in the order of the account files' names, the client's name, the stay's
// dates, the total and the cats of the account; or five empty lines and
// "   No account was found numbered %d". The last matching client's record
// becomes the current record and the last file read the in-memory account file.
std::vector<std::string> AccountSearchLines(Program& program, int number);

// The command.
void FindNumberedAccount(Program& program);

}  // namespace pawlodge
