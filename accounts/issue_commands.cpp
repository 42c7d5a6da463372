/*
 * Adds the commands for issuing, viewing and finding accounts to the command table. The functions
 * are passed directly, without wrapping lambdas.
 */
#include "accounts/account_search.h"
#include "accounts/issue_account.h"
#include "accounts/issue_dialog_ids.h"
#include "accounts/past_accounts.h"
#include "app/state/command_table.h"

namespace pawlodge {

void AddIssueCommands(CommandTable& table) {
    table.Add(kCommandIssueAccount, IssueAccount);
    table.Add(kCommandViewPastAccounts, ViewPastAccounts);
    table.Add(kCommandFindNumberedAccount, FindNumberedAccount);
}

}  // namespace pawlodge
