#pragma once
// Each area adds its dialog templates in its own file.

#include <vector>

#include "ui/dialog_template.h"

namespace pawlodge {

void AddShellDialogs(std::vector<DialogTemplate>& out);     // dialogs_shell.cpp
void AddClientDialogs(std::vector<DialogTemplate>& out);    // dialogs_clients.cpp
void AddAccountDialogs(std::vector<DialogTemplate>& out);   // dialogs_accounts.cpp
void AddPrintingDialogs(std::vector<DialogTemplate>& out);  // dialogs_printing.cpp
void AddSheetDialogs(std::vector<DialogTemplate>& out);     // dialogs_sheets.cpp
void AddReportDialogs(std::vector<DialogTemplate>& out);    // dialogs_reports.cpp
void AddBackupDialogs(std::vector<DialogTemplate>& out);    // dialogs_backup.cpp
void AddHelpDialogs(std::vector<DialogTemplate>& out);      // dialogs_help.cpp

// Small builders that keep the template tables short.
ControlTemplate Label(int id, std::string text, int row, int column, int columnSpan = 1);
ControlTemplate Edit(int id, int limit, int row, int column, int columnSpan = 1);
ControlTemplate Memo(int id, int limit, int row, int column, int rowSpan, int columnSpan);
ControlTemplate Button(int id, std::string text, int row, int column);
ControlTemplate Check(int id, std::string text, int row, int column, int columnSpan = 1);
ControlTemplate Radio(int id, std::string text, int group, int row, int column, int columnSpan = 1);
ControlTemplate List(int id, int row, int column, int rowSpan, int columnSpan,
                     std::vector<int> tabStops = {});

// A control as built, changed in one respect.
ControlTemplate Wide(ControlTemplate control, int width);
ControlTemplate Disabled(ControlTemplate control);
ControlTemplate Hidden(ControlTemplate control);

}  // namespace pawlodge
