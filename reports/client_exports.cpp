/*
 * Builds two text files from the client records, one of postal addresses and one of e-mail
 * addresses. Each export walks the records once, collects the whole text and its count in a
 * ClientExport, makes the walked client current and only then writes the file. The address style
 * travels from the dialog to the composer through program.addressStyle.
 */
#include "reports/client_exports.h"

#include <utility>

#include "reports/record_fields.h"
#include "reports/report_ids.h"
#include "reports/report_text.h"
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

// Appends one client's block. The owner line is built first because both styles need it, alone or
// after "c\o".
void AddAddress(std::string& bytes, std::string_view record, int addressStyle) {
    std::string owner(record_fields::Style(record));
    owner += ' ';
    owner += record_fields::FirstName(record);
    owner += ' ';
    owner += record_fields::Surname(record);
    // Only the first cat slot decides whether the cats can lead; a name in a later slot alone
    // gives the owner-first form.
    if (addressStyle == kAddressOwnerFirst || !HasAlphanumeric(record_fields::CatName(record, 0))) {
        AddLine(bytes, owner);
    } else {
        // Slots without a letter or digit are skipped, and the comma goes in only before a further
        // name, so "Tom", "" and "Kit" give "Tom, Kit".
        std::string cats;
        for (int slot = 0; slot < kCatSlots; ++slot) {
            const std::string_view name = record_fields::CatName(record, slot);
            if (HasAlphanumeric(name)) {
                if (!cats.empty()) {
                    cats += ", ";
                }
                cats += name;
            }
        }
        AddLine(bytes, cats);
        AddLine(bytes, "c\\o " + owner);
    }
    for (int line = 0; line < kAddressLines; ++line) {
        const std::string_view text = record_fields::AddressLine(record, line);
        if (!text.empty()) {
            AddLine(bytes, text);
        }
    }
    // The blank line ends the block and is the only thing that separates one client from the next.
    AddLine(bytes, "");
}

class AddressFormatDialog : public DialogLogic {
  public:
    explicit AddressFormatDialog(Program& program) : program_(program) {}

    // The owner-first choice is ticked at each opening, whatever style was stored before.
    void Open(Form& form) override { form.SetTicked(address_format::kNameFirst, true); }

    // Only OK writes the choice to the program; Cancel leaves addressStyle as it was.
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
    // The format must take the count as %d first and the path as %s second, as both callers'
    // formats do.
    const std::string path = program.DataFile(fileName);
    if (!program.files.WriteFileAtomic(path, text.bytes).ok) {
        return;
    }
    program.Message(FormatText(format, text.count, path.c_str()), kCompletedCaption);
}

}  // namespace

ClientExport ComposeAddressList(const FileSystem& files, std::string_view dataDirectory,
                                const ClientIndex& index, int addressStyle, WalkedClient* last) {
    ClientExport out;
    WalkRecordFiles(files, dataDirectory, index, last, [&](int, std::string_view record) {
        AddAddress(out.bytes, record, addressStyle);
        // Counted once for each record the walk hands over, so the message gives clients and not
        // lines.
        ++out.count;
    });
    return out;
}

ClientExport ComposeEmailList(const FileSystem& files, std::string_view dataDirectory,
                              const ClientIndex& index, WalkedClient* last) {
    ClientExport out;
    WalkRecordFiles(files, dataDirectory, index, last, [&](int, std::string_view record) {
        const std::string_view email = record_fields::Email(record);
        // The comparison with "Not Known" is exact, case included. A client left out here is not
        // counted either, so the count equals the number of lines in the file.
        if (HasAlphanumeric(email) && email != kUnknownEmail) {
            AddLine(out.bytes, std::string(email) + ",");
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
    // The walk has noted its client in walked; this passes it to the program before the file is
    // written, so it happens even when the write fails.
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
