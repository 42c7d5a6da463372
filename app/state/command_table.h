#pragma once
// Which menu command runs which handler. Each area adds its own commands;
// a command with no handler is shown disabled.

#include <functional>
#include <map>

namespace pawlodge {

struct Program;

using CommandHandler = std::function<void(Program&)>;

class CommandTable {
public:
    void Add(int commandId, CommandHandler handler) { handlers_[commandId] = std::move(handler); }
    bool Has(int commandId) const { return handlers_.count(commandId) != 0; }
    // False when the command has no handler.
    bool Run(int commandId, Program& program) const {
        auto it = handlers_.find(commandId);
        if (it == handlers_.end()) {
            return false;
        }
        it->second(program);
        return true;
    }

private:
    std::map<int, CommandHandler> handlers_;
};

// Each in its own area's library (<area>/<area>_commands.cpp).
void AddClientCommands(CommandTable& table);   // clients/: register, find, details
void AddClientCareCommands(CommandTable& table);  // clients/: past clients, notes, memos, search
void AddAccountCommands(CommandTable& table);  // accounts/
void AddIssueCommands(CommandTable& table);    // accounts/: issue, past accounts, account search
void AddSheetCommands(CommandTable& table);    // sheets/
void AddReportCommands(CommandTable& table);   // reports/
void AddBackupCommands(CommandTable& table);   // backup/

}  // namespace pawlodge
