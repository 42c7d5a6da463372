#include "reports/inactive_clients.h"

#include <string>
#include <utility>

#include "reports/record_fields.h"
#include "reports/report_ids.h"
#include "reports/report_text.h"
#include "store/client_record.h"
#include "store/rate_table.h"
#include "store/record_file.h"

namespace pawlodge {

namespace {

class InactiveClientsDialog : public DialogLogic {
  public:
    explicit InactiveClientsDialog(Program& program) : program_(program) {}

    void Open(Form& form) override { form.SetText(inactive_clients::kDate, "dd/mm/yy"); }

    void Press(Form& form, int id) override {
        using namespace inactive_clients;
        if (id == kIdOk) {
            Mark(form);
        } else if (id == kIdCancel) {
            SaveMarking();
            form.Close(kIdCancel);
        }
        // Help has no page.
    }

  private:
    // The rates file takes the marking's two fields over what it holds: the
    // rest of the table in memory may carry what is not meant to be stored
    // (the note typed for one account in Issue Account is kept for the run
    // only), so it is not written back from there.
    void SaveMarking() {
        const Loaded<RateTable> stored = LoadRateTable(program_.files, program_.dataDirectory);
        RateTable table = stored.ok() ? stored.record : program_.rates;
        table.inactiveCount = program_.rates.inactiveCount;
        table.inactiveSinceDate = program_.rates.inactiveSinceDate;
        SaveRateTable(program_.files, program_.dataDirectory, table);
    }

    void Mark(Form& form) {
        using namespace inactive_clients;
        RateTable& rates = program_.rates;
        rates.inactiveCount = 0;
        rates.inactiveSinceDate = form.Text(kDate).substr(0, kDateLimit);
        const DateValue cutoff = DateValueOf(rates.inactiveSinceDate);
        WalkedClient walked;
        const InactiveMarking marking = MarkInactiveClients(program_.files, program_.dataDirectory,
                                                            program_.clientIndex, cutoff, &walked);
        MakeWalkedClientCurrent(program_, walked);
        rates.inactiveCount = marking.marked;
        form.SetText(kResult, InactiveMarkingText(marking));
    }

    Program& program_;
};

}  // namespace

InactiveMarking MarkInactiveClients(FileSystem& files, std::string_view dataDirectory,
                                    const ClientIndex& index, DateValue cutoff,
                                    WalkedClient* last) {
    InactiveMarking marking;
    std::int32_t lastFlag = 0;
    // One byte more than the record tells a longer file, which is written
    // back at the record's size, as a shorter one is.
    WalkRecordFiles(
        files, dataDirectory, index, last,
        [&](int position, std::string_view bytes) {
            ++marking.examined;
            const std::int32_t flag = DateValueOf(record_fields::LastIn(bytes)) < cutoff ? 1 : 0;
            marking.marked += flag;
            lastFlag = flag;
            if (bytes.size() == ClientRecord::kSize && record_fields::Inactive(bytes) == flag) {
                return;  // the file already says so
            }
            ClientRecord record = DecodeClientRecord(bytes);
            record.inactive = flag;
            WriteClientFile(files, dataDirectory, ClientEntry(index, position).stem,
                            kClientRecordExtension, EncodeClientRecord(record));
        },
        ClientRecord::kSize + 1);
    if (last != nullptr && last->position != 0) {
        last->record.inactive = lastFlag;
    }
    return marking;
}

std::string InactiveMarkingText(const InactiveMarking& marking) {
    return FormatText("%d Clients examined\n%d Client Marked as Inactive", marking.examined,
                      marking.marked);
}

void RunMarkInactiveClients(Program& program) {
    InactiveClientsDialog logic(program);
    RunDialog(program.desk(), inactive_clients::kId, logic);
}

}  // namespace pawlodge
