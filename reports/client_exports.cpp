#include "reports/client_exports.h"

#include <utility>

#include "reports/report_ids.h"
#include "reports/report_text.h"
#include "store/client_record.h"
#include "store/text_helpers.h"

namespace pawlodge {

namespace {

constexpr std::string_view kUnknownEmail = "Not Known";
constexpr std::string_view kCompletedCaption = "Completed";

// A line of a text file.
void AddLine(std::string& bytes, std::string_view line) {
    bytes += line;
    bytes += "\r\n";
}

void AddAddress(std::string& bytes, const ClientRecord& record, int addressStyle) {
    const std::string owner = record.style + " " + record.firstName + " " + record.surname;
    if (addressStyle == kAddressOwnerFirst || !HasAlphanumeric(record.catName[0])) {
        AddLine(bytes, owner);
    } else {
        AddLine(bytes, JoinNames(record.catName,
                                 [](const std::string& name) { return HasAlphanumeric(name); }));
        AddLine(bytes, "c\\o " + owner);
    }
    for (const std::string& line : record.address) {
        if (!line.empty()) {
            AddLine(bytes, line);
        }
    }
    AddLine(bytes, "");
}

// Every client whose record reads, in index order.
template <typename Visit>
void WalkRecords(const FileSystem& files, std::string_view dataDirectory, const ClientIndex& index,
                 WalkedClient* last, Visit visit) {
    const int count = UsedEntryCount(index);
    for (int p = 1; p <= count; ++p) {
        const ClientIndexEntry& entry = index.entries[static_cast<std::size_t>(p)];
        Loaded<ClientRecord> loaded = LoadClientRecord(files, dataDirectory, entry.stem);
        if (!loaded.ok()) {
            continue;
        }
        visit(loaded.record);
        if (last != nullptr) {
            last->record = std::move(loaded.record);
            last->stem = entry.stem;
            last->position = p;
        }
    }
}

class AddressFormatDialog : public DialogLogic {
  public:
    explicit AddressFormatDialog(Program& program) : program_(program) {}

    void Open(Form& form) override { form.SetTicked(address_format::kNameFirst, true); }

    void Press(Form& form, int id) override {
        if (id == kIdOk) {
            program_.addressStyle =
                form.IsTicked(address_format::kNameFirst) ? kAddressOwnerFirst : kAddressCatsFirst;
            form.Close(kIdOk);
        } else if (id == kIdCancel) {
            form.Close(kIdCancel);
        }
    }

  private:
    Program& program_;
};

// Writes the file and, once it is written, tells how many it holds; a failed
// write has been told by the file system already.
void FileExport(Program& program, std::string_view fileName, const ClientExport& text,
                const char* format) {
    const std::string path = program.DataFile(fileName);
    if (!program.files.WriteFileAtomic(path, text.bytes).ok) {
        return;
    }
    program.Message(ReportText(format, text.count, path.c_str()), kCompletedCaption);
}

}  // namespace

ClientExport ComposeAddressList(const FileSystem& files, std::string_view dataDirectory,
                                const ClientIndex& index, int addressStyle, WalkedClient* last) {
    ClientExport out;
    WalkRecords(files, dataDirectory, index, last, [&](const ClientRecord& record) {
        AddAddress(out.bytes, record, addressStyle);
        ++out.count;
    });
    return out;
}

ClientExport ComposeEmailList(const FileSystem& files, std::string_view dataDirectory,
                              const ClientIndex& index, WalkedClient* last) {
    ClientExport out;
    WalkRecords(files, dataDirectory, index, last, [&](const ClientRecord& record) {
        if (HasAlphanumeric(record.email) && record.email != kUnknownEmail) {
            AddLine(out.bytes, record.email + ",");
            ++out.count;
        }
    });
    return out;
}

void RunFileClientAddresses(Program& program) {
    AddressFormatDialog dialog(program);
    RunDialog(program.desk(), address_format::kId, dialog);
    WalkedClient walked;
    const ClientExport text = ComposeAddressList(
        program.files, program.dataDirectory, program.clientIndex, program.addressStyle, &walked);
    MakeWalkedClientCurrent(program, walked);
    FileExport(program, kAddressListFileName, text, "%d names and addresses printed to file:\n%s");
}

void RunFileClientEmails(Program& program) {
    WalkedClient walked;
    const ClientExport text =
        ComposeEmailList(program.files, program.dataDirectory, program.clientIndex, &walked);
    MakeWalkedClientCurrent(program, walked);
    FileExport(program, kEmailListFileName, text, "%d email addresses printed to file:\n%s");
}

}  // namespace pawlodge
