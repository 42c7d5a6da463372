/*
 * Shows the past clients in a dialog, where one can be viewed, restored to the client list or
 * deleted with its files. A client's line ends in its stem, and the buttons get back from the
 * selected line to the client through it. Restore and Delete then look the stem up in a freshly
 * loaded past index to get the position they change. Filling the list and loading a selected
 * client both overwrite program.clientRecord, so callers cannot count on its earlier content.
 */
#include "clients/past_clients_list.h"

#include <ctime>

#include "app/state/program.h"
#include "clients/client_details.h"
#include "clients/past_clients_files.h"
#include "store/dates.h"

namespace pawlodge {

namespace {

constexpr std::string_view kNoLineSelected = "No Line Selected";
constexpr std::string_view kNotFound = "Client could not be found";
constexpr std::string_view kNotFoundCaption = "Data Errar";

// Each non-empty text followed by ",", with the last character taken off.
template <typename Texts>
std::string CommaList(const Texts& texts) {
    std::string list;
    for (const std::string& text : texts) {
        // Empty texts are left out, so "1 High St", "" and "Leeds" give "1 High St,Leeds" with no
        // doubled comma.
        if (!text.empty()) {
            list += text;
            list += ',';
        }
    }
    if (!list.empty()) {
        list.pop_back();
    }
    return list;
}

class PastClientsLogic : public DialogLogic {
  public:
    explicit PastClientsLogic(Program& program) : program_(program) {}

    void Open(Form& form) override {
        form.SetTitle(PastClientsCaption(program_.Now()));
        form.SetTabStops(kPastClientsList,
                         {std::begin(kPastClientsTabStops), std::end(kPastClientsTabStops)});
        form.SetLines(kPastClientsList, PastClientsLines(program_));
    }

    void Press(Form& form, int id) override {
        switch (id) {
            case kPastClientsShowDetails:
                ShowDetails(form);
                break;
            case kPastClientsRestore:
                Restore(form);
                break;
            case kPastClientsDelete:
                Delete(form);
                break;
            case kIdCancel:
                form.Close(kIdCancel);
                break;
            default:
                break;  // Help has nothing to show here
        }
    }

  private:
    // The stem of the selected line; empty (after telling) when none is selected.
    std::string SelectedStem(const Form& form) {
        const int line = form.Selection(kPastClientsList);
        const std::vector<std::string> lines = form.Lines(kPastClientsList);
        if (line < 0 || line >= static_cast<int>(lines.size())) {
            program_.Message(kNoLineSelected, "Error");
            return {};
        }
        return StemOfLine(lines[line]);
    }

    void LoadRecord(std::string_view stem) {
        program_.clientRecord =
            LoadClientRecord(program_.files, program_.dataDirectory, stem).record;
    }

    void ShowDetails(const Form& form) {
        const std::string stem = SelectedStem(form);
        if (stem.empty()) {
            return;
        }
        LoadRecord(stem);
        ShowPreviousClientDetails(program_);
    }

    void Restore(Form& form) {
        const std::string stem = SelectedStem(form);
        if (stem.empty()) {
            return;
        }
        // The list line carries no position, and its number in the list is not used as one: the
        // stem is looked up in the index as it is stored now.
        const PastClientIndex past = LoadPastClientIndex(program_.files, program_.dataDirectory);
        const int position = FindPastEntryByStem(past, stem);
        if (position < 0) {
            program_.Message(kNotFound, kNotFoundCaption);
            return;
        }
        const IndexChange change =
            RestorePastClient(program_.files, program_.dataDirectory, program_.clientIndex,
                              position, program_.collator());
        // A full client list leaves the dialog open, so another client can be chosen.
        if (change.status == IndexChangeStatus::TargetFull) {
            const ClientIndexEntry& entry = past.entries[position];
            program_.Message("The client list is full: it holds 599 clients.\n" + entry.surname +
                                 " (" + entry.stem + ") stays in the Past Clients list.",
                             "Client List Full");
            return;
        }
        // A failed write has been told by the file system.
        form.Close(kPastClientsRestore);
    }

    void Delete(Form& form) {
        const std::string stem = SelectedStem(form);
        if (stem.empty()) {
            return;
        }
        LoadRecord(stem);
        // From here on the stem held in the loaded record counts, not the one on the line.
        const std::string recordStem = program_.clientRecord.stem;
        const PastClientIndex past = LoadPastClientIndex(program_.files, program_.dataDirectory);
        const int position = FindPastEntryByStem(past, recordStem);
        // Both checks come before the first deletion, so a client that is not found in the past
        // index keeps its files.
        if (recordStem.empty() || position < 0) {
            program_.Message(kNotFound, kNotFoundCaption);
            return;
        }
        RemoveClientFilesTelling(program_, recordStem);
        RemovePastEntry(program_.files, program_.dataDirectory, position, program_.collator());
        // Open alone fills the list, so the dialog closes rather than go on showing the deleted
        // client.
        form.Close(kPastClientsDelete);
    }

    Program& program_;
};

}  // namespace

std::string PastClientsCaption(std::int64_t now) {
    const std::time_t time = static_cast<std::time_t>(now);
    std::tm local{};
    // When the time cannot be converted, the date is set by hand to 1/1/1970; a zeroed tm alone
    // would read as day 0 of 1900.
    if (::localtime_r(&time, &local) == nullptr) {
        local = std::tm{};
        local.tm_mday = 1;
        local.tm_year = 70;
    }
    // tm_mon counts from 0 and tm_year from 1900, so day 5 with a tm_mon of 2 and a tm_year of 124
    // reads "5/3/2024".
    return "Previous Client list as on " + std::string(kDayNames[local.tm_wday % 7]) + " " +
           std::to_string(local.tm_mday) + "/" + std::to_string(local.tm_mon + 1) + "/" +
           std::to_string(local.tm_year + 1900);
}

std::string PastClientCats(const ClientRecord& record) {
    // Past this test slot 0 is sure to add a name and a comma, so pop_back below has a character
    // to take: "Tom,Kit," becomes "Tom,Kit".
    if (record.catName[0].empty()) {
        return "(No cat)";
    }
    std::string cats;
    for (int slot = 0; slot < kCatSlots; ++slot) {
        if (record.catName[slot].empty()) {
            continue;
        }
        if (slot < 3) {
            cats += record.catName[slot];
            cats += ',';
        } else {
            cats += '+';
        }
    }
    cats.pop_back();
    return cats;
}

std::string PastClientLine(const ClientRecord& record, std::string_view stem) {
    return " " + record.surname + " " + record.firstName + "\t" + PastClientCats(record) + "\t" +
           CommaList(record.address) + "\t" + std::string(stem);
}

std::vector<std::string> PastClientsLines(Program& program) {
    const ReadResult read =
        program.files.ReadFile(program.DataFile(kPastClientIndexFileName), ClientIndex::kSize);
    // An index that cannot be read gives one fixed line, while an index without entries gives an
    // empty list.
    if (!read.ok()) {
        return {std::string(kNoPastClientsLine)};
    }
    const PastClientIndex past = DecodeClientIndex(read.bytes);
    std::vector<std::string> lines;
    const int used = UsedEntryCount(past);
    // Entries count from 1, so the loop includes used itself: with 3 used entries it reads
    // positions 1, 2 and 3. The last client read stays in program.clientRecord.
    for (int position = 1; position <= used; ++position) {
        const std::string& stem = past.entries[position].stem;
        program.clientRecord = LoadClientRecord(program.files, program.dataDirectory, stem).record;
        lines.push_back(PastClientLine(program.clientRecord, stem));
    }
    return lines;
}

std::string StemOfLine(std::string_view line) {
    return StemOfListedClient(line);
}

void ViewPastClients(Program& program) {
    PastClientsLogic logic(program);
    RunDialog(program.desk(), kPastClientsDialog, logic);
}

}  // namespace pawlodge
