#pragma once
// The running program's shared state: one object made at start and handed to
// every command. Each area keeps its records here and writes them back whole
// when it changes them; nothing stays open between commands.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/state/command_line.h"
#include "app/state/reporting_file_system.h"
#include "printing/print_engine.h"
#include "store/account_records.h"
#include "store/client_index.h"
#include "store/client_record.h"
#include "store/data_folder.h"
#include "store/dates.h"
#include "store/establishment.h"
#include "store/rate_table.h"
#include "ui/services.h"

namespace pawlodge {

// One client a name search found: its index entry's surname and stem and its
// index slot (1..count).
struct MatchRow {
    std::string surname;
    std::string stem;
    int position = 0;
};

// The clients a name search found, in the order found (PickClient).
struct MatchTable {
    static constexpr int kRows = 12;
    std::vector<MatchRow> rows;  // at most kRows
};

// Client usage of a period, one row per client with accounts in it, sorted by
// the client's sum (Client Usage); rebuilt by every scan.
struct UsageTable {
    static constexpr int kRows = 600;
    std::array<std::int32_t, kRows> usagePosition{};  // index position 1..count
    std::array<float, kRows> usageAmount{};           // money, or nights
    std::int32_t usageLast = -1;                      // last filled row; -1: none
    float cashTotal = 0.0f;                           // money of the period
};

// What the Client Usage period dialog chose.
struct UsageOptions {
    std::int32_t usageOrder = 1;  // 1 by cash, 2 by days
    bool includeCatNames = true;
    bool showOnlyTotals = false;
    std::string periodStartText;  // "dd/mm/yy"
    std::string periodEndText;
    DateValue periodStart = 0;
    DateValue periodEnd = 0;
};

// The distinct cat names of the register and how many cats bear each, most
// common first (Count Cat Names, List Unique Names).
struct NameTally {
    static constexpr int kNames = 600;  // then one last row "(others)" for the rest
    std::vector<std::string> tallyName;
    std::vector<std::int32_t> tallyCount;
    bool tallyMode = false;  // false popular names, true unique names
    int Distinct() const { return static_cast<int>(tallyName.size()); }
};

struct Program {
    explicit Program(Services& s) : services(s), files(s.files, s.desk) {}
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Services& services;
    // Every write of the program goes through here, so a failed save is told.
    ReportingFileSystem files;

    // Start-up.
    CommandLineOptions options;
    std::string dataDirectory;  // ends with the separator
    int currentYear = 0;
    bool ended = false;  // start-up or a command ended the program

    // Change of data set: the folder text last chosen and the folder last
    // browsed to, kept for the rest of the run.
    std::string lastChosenFolder;
    std::string lastBrowsedFolder;

    // Main screen and settings toggles.
    bool digitalClock = false;
    bool pictureNoteIndicator = true;
    bool backupReminders = true;
    // Floppy backup: the number of the last disc asked for; it counts on over
    // every floppy backup of the run.
    int backupDiscNumber = 0;
    int picture = 0;  // 0..20

    // The resident index and the current client.
    ClientIndex clientIndex;
    ClientRecord clientRecord;
    std::string currentStem;
    int currentIndexPosition = 0;
    bool diagnosticsSwitch = false;
    int taskCode = 0;
    MatchTable matchTable;
    bool newRegistration = false;  // a New Client form is open
    // The values of the last arrival and departure dates checked.
    PendingDates pendingDates;

    // The stay being handled and the accounts.
    CurrentStay currentStay;
    AccountRecord account;
    AccountFile accountFile;

    // Tariffs and the establishment.
    RateTable rates;
    EstablishmentRecord establishment;
    EstablishmentExtra establishmentExtra;
    EuroRate euroRate;
    bool standardExtraCharged = false;
    float currentStandardExtraAmount = 0.0f;  // the standard extra charged on this account
    bool insertAccountNames = false;          // "Insert Vere' Names" at the last OK
    int managerTextSize = 2;

    // Reports: the last usage scan and its options, the last name tally, and
    // AddressStyle of the address export (0 owner first, 1 cats first).
    UsageTable usageTable;
    UsageOptions usageOptions;
    NameTally nameTally;
    int addressStyle = 0;

    // Printing: page, print-dialog mode, colour choices.
    PrintEngine printing;

    // Conveniences.
    Desk& desk() { return services.desk; }
    Printer& printer() { return services.printer; }
    Settings& settings() { return services.settings; }
    const Collator& collator() const { return services.collator; }
    std::int64_t Now() const { return services.clock.Now(); }
    std::string DataFile(std::string_view name) const { return DataPath(dataDirectory, name); }
    std::string ClientFile(std::string_view stem, std::string_view extension) const {
        return ClientPath(dataDirectory, stem, extension);
    }
    Answer Message(std::string_view text, std::string_view caption,
                   MessageButtons buttons = MessageButtons::Ok,
                   MessageIcon icon = MessageIcon::None) {
        return services.desk.ShowMessage(text, caption, buttons, icon);
    }
};

}  // namespace pawlodge
