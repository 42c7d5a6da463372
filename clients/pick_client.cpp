/*
 * Turns a typed name into the current client, with one dialog before the search and one after it.
 * The entry from the first dialog drives the search, the search fills the program's match table,
 * and the second dialog draws its rows from that table. The current client record is scratch space
 * on the way, so it stands for the chosen client only once a choice has succeeded.
 */
#include "clients/pick_client.h"

#include "app/state/program.h"
#include "help/help_dialogs.h"
#include "store/client_record_fields.h"
#include "store/record_file.h"

namespace pawlodge {

namespace {

// Compares with A to Z directly, so an accented capital does not count as one.
bool IsUpperLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

class ClientIndexLogic : public DialogLogic {
  public:
    explicit ClientIndexLogic(Desk& desk) : desk_(desk) {}

    // A refused name brings up a new dialog with new logic, so the retry starts on a person search
    // again.
    void Open(Form& form) override { form.SetTicked(kSearchPersonId, true); }

    void Press(Form& form, int id) override {
        switch (id) {
            case kIdOk:
                // Text beyond 35 characters is cut off without a message.
                entry.text = form.Text(kClientNameBoxId).substr(0, kClientNameLimit);
                entry.kind = form.IsTicked(kSearchPersonId) ? SearchKind::Person : SearchKind::Cat;
                form.Close(kIdOk);
                return;
            case kIdCancel:
                form.Close(kIdCancel);
                return;
            case kIdHelp:
                ShowHelp(desk_, kHelpClientSearch);
                return;
            default:
                return;
        }
    }

    ClientNameEntry entry;

  private:
    Desk& desk_;
};

class MatchingClientsLogic : public DialogLogic {
  public:
    MatchingClientsLogic(Program& program, const ClientNameEntry& entry)
        : program_(program), entry_(entry) {}

    void Open(Form& form) override {
        const auto& rows = program_.matchTable.rows;
        const int count = static_cast<int>(rows.size());
        // With no match the first text line carries the message, such as "No Cat of name Bob
        // found", and the radio buttons and remaining lines are hidden.
        if (count == 0) {
            const std::string text = std::string("No ") +
                                     (entry_.kind == SearchKind::Person ? "Client" : "Cat") +
                                     " of name " + entry_.text + " found";
            form.SetText(kMatchTextFirstId, text);
            form.Show(kMatchRadioFirstId, false);
            for (int k = 1; k < MatchTable::kRows; ++k) {
                form.Show(kMatchTextFirstId + k, false);
                form.Show(kMatchRadioFirstId + k, false);
            }
            return;
        }
        form.SetTicked(kMatchRadioFirstId, true);
        for (int k = 0; k < MatchTable::kRows; ++k) {
            if (k >= count) {
                form.Show(kMatchTextFirstId + k, false);
                form.Show(kMatchRadioFirstId + k, false);
                continue;
            }
            const MatchRow& row = rows[static_cast<std::size_t>(k)];
            // A match row holds no cat names, so the record is loaded to build its text. Each load
            // replaces the one before, which leaves the bottom row's record in place.
            program_.clientRecord =
                LoadClientRecord(program_.files, program_.dataDirectory, row.stem).record;
            form.SetText(kMatchTextFirstId + k, MatchRowText(row, program_.clientRecord));
        }
    }

    void Press(Form& form, int id) override {
        if (id != kIdOk && id != kIdCancel) {
            return;
        }
        if (id == kIdOk) {
            const int count = static_cast<int>(program_.matchTable.rows.size());
            for (int k = 0; k < count; ++k) {
                if (form.IsTicked(kMatchRadioFirstId + k)) {
                    chosen = k;
                }
            }
        }
        form.Close(id);
    }

    int chosen = -1;

  private:
    Program& program_;
    const ClientNameEntry& entry_;
};

// Adds a row; false (after telling) when the table is full already.
bool AddMatch(Program& program, const ClientIndexEntry& entry, int position,
              std::string_view caption) {
    auto& rows = program.matchTable.rows;
    // Tested before the insertion, so 12 matches pass in silence and the thirteenth brings the
    // message and ends the search.
    if (static_cast<int>(rows.size()) >= MatchTable::kRows) {
        program.Message("Too Many Matches", caption);
        return false;
    }
    rows.push_back(MatchRow{entry.surname, entry.stem, position});
    return true;
}

}  // namespace

std::string MatchCatList(const ClientRecord& record) {
    if (record.catName[0].empty()) {
        return "(No cat now)";
    }
    std::string text = "(" + record.catName[0];
    // A gap ends the list: Tiddles, empty, Bob gives "(Tiddles)".
    for (std::size_t s = 1; s < kCatSlots && !record.catName[s].empty(); ++s) {
        text += ", " + record.catName[s];
    }
    return text + ")";
}

std::string MatchRowText(const MatchRow& row, const ClientRecord& record) {
    return row.surname + " " + MatchCatList(record);
}

std::optional<ClientNameEntry> EnterClientName(Program& program, int taskCode) {
    for (;;) {
        program.matchTable.rows.clear();
        ClearClientRecord(program.clientRecord);
        ClientIndexLogic logic(program.desk());
        if (RunDialog(program.desk(), kClientIndexDialogId, logic) != kIdOk) {
            return std::nullopt;
        }
        const ClientNameEntry& entry = logic.entry;
        // A switch word is returned like any other name, so PickClient still searches for it.
        if (entry.text == kDiagnosticsOn) {
            program.diagnosticsSwitch = true;
            return entry;
        }
        if (entry.text == kDiagnosticsOff) {
            program.diagnosticsSwitch = false;
            return entry;
        }
        // Has to come before the capital test, which the delete task bypasses: an empty text is
        // found in every string, so a cat search would match every slot.
        if (entry.text.empty()) {
            program.Message("You have not enetered a name!", "Name Error");
            continue;
        }
        if (IsUpperLetter(entry.text[0]) || taskCode == kTaskCodeDeleteClient) {
            return entry;
        }
        program.Message("The name does not start with a Capital Letter!!", "Name Error");
    }
}

void SearchClients(Program& program, const ClientNameEntry& entry) {
    program.matchTable.rows.clear();
    const std::string& text = entry.text;
    const int count = UsedEntryCount(program.clientIndex);
    // A cat search reads the names straight from each file's bytes; only the
    // client read last (or the one being matched) is decoded into the current
    // record, which is left holding the last client read, as a full load of
    // every client would leave it.
    ReadResult read;
    bool undecoded = false;
    auto decodeLastRead = [&program, &read, &undecoded] {
        if (!undecoded) {
            return;
        }
        undecoded = false;
        DecodeClientRecordInto(read, program.clientRecord);
    };
    for (int i = 1; i <= count; ++i) {
        const ClientIndexEntry& client = program.clientIndex.entries[static_cast<std::size_t>(i)];
        if (entry.kind == SearchKind::Person) {
            // The text may stand anywhere in the surname if the first characters agree: Smith
            // finds Stone-Smith but not Jones-Smith.
            if (text.empty() || client.surname.empty() || client.surname[0] != text[0] ||
                client.surname.find(text) == std::string::npos) {
                continue;
            }
            if (!AddMatch(program, client, i, "Matches > 12")) {
                return;
            }
            continue;
        }
        ReadClientFileInto(program.files, program.dataDirectory, client.stem,
                           kClientRecordExtension, ClientRecord::kSize, read);
        undecoded = true;
        // The view points into the read buffer and holds only until the next file is read. A
        // failed read is searched as empty bytes.
        const std::string_view bytes = read.ok() ? std::string_view(read.bytes) : "";
        for (int slot = 0; slot < kCatSlots; ++slot) {
            if (client_record_fields::CatName(bytes, slot).find(text) == std::string_view::npos) {
                continue;
            }
            // Decoded before the row is added, so the record is in place even when a full table
            // ends the search here. The flag stops a second matching cat of the same client from
            // decoding it again.
            decodeLastRead();
            if (!AddMatch(program, client, i, "Matches > 8")) {
                return;
            }
        }
    }
    // Covers a last client without a match. A person search reads no file, so nothing happens here
    // then.
    decodeLastRead();
}

bool ChooseClient(Program& program, const ClientNameEntry& entry) {
    MatchingClientsLogic logic(program, entry);
    const int result = RunDialog(program.desk(), kMatchingClientsDialogId, logic);
    // OK also closes the dialog when nothing matched, so kIdOk alone does not prove a choice.
    if (program.matchTable.rows.empty() || result != kIdOk || logic.chosen < 0) {
        return false;
    }
    const MatchRow& row = program.matchTable.rows[static_cast<std::size_t>(logic.chosen)];
    program.currentIndexPosition = row.position;
    program.currentStem = row.stem;
    // The dialog left the record of its last row here, so the chosen one has to be loaded again.
    program.clientRecord = LoadClientRecord(program.files, program.dataDirectory, row.stem).record;
    return true;
}

bool PickClient(Program& program, int taskCode) {
    program.taskCode = taskCode;
    const std::optional<ClientNameEntry> entry = EnterClientName(program, taskCode);
    if (!entry) {
        return false;
    }
    SearchClients(program, *entry);
    return ChooseClient(program, *entry);
}

}  // namespace pawlodge
