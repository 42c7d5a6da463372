// The address and e-mail exports: the bytes of the files and the messages.
#include <gtest/gtest.h>

#include "reports/client_exports.h"
#include "tests/reports/reports_fixture.h"

namespace pawlodge::testing {
namespace {

// Adds to the fixture's Client the two fields these exports read. An empty address slot stands for
// a line left out, not a blank line: {"1 High St", "", "Lowtown", ""} is expected as two lines.
ClientRecord Postal(std::string surname, std::string firstName, std::vector<std::string> cats,
                    std::array<std::string, 4> address, std::string email = "") {
    ClientRecord record = Client(std::move(surname), std::move(firstName), std::move(cats));
    record.address = std::move(address);
    record.email = std::move(email);
    return record;
}

// Five clients, each with its own edge case: a gap in the address and a "--" among the cats, no
// cats at all, a blank first cat, no record file, and one plain client. The counts expected below
// (4 addresses, 2 e-mails) hang on this mix, so a new client here changes several tests.
DataSet Register() {
    DataSet data;
    data.Add(Postal("Adams", "Ann", {"Tom", "--", "Kit"}, {"1 High St", "", "Lowtown", ""},
                    "ann@example.com"));
    data.Add(Postal("Brown", "Bob", {}, {"2 Low Rd", "Hightown", "", ""}, "Not Known"));
    data.Add(Postal("Cole", "Cy", {"", "Sox"}, {"3 Mill Ln", "", "", ""}, "   "));
    // Dean is in the index but has no record file, so neither export lists him. Eames after him
    // shows that the walk goes on past the gap.
    data.Add(Postal("Dean", "Di", {"Max"}, {"4 Dock St", "", "", ""}, "di@example.com"), {},
             /*writeRecord=*/false);
    data.Add(Postal("Eames", "Ed", {"Rex"}, {"5 Elm Way", "", "", ""}, "ed@example.com"));
    return data;
}

const char* const kOwnerFirst =
    "Mrs Ann Adams\r\n1 High St\r\nLowtown\r\n\r\n"
    "Mrs Bob Brown\r\n2 Low Rd\r\nHightown\r\n\r\n"
    "Mrs Cy Cole\r\n3 Mill Ln\r\n\r\n"
    "Mrs Ed Eames\r\n5 Elm Way\r\n\r\n";

// Clients without a first cat with a name keep the owner first.
const char* const kCatsFirst =
    "Tom, Kit\r\nc\\o Mrs Ann Adams\r\n1 High St\r\nLowtown\r\n\r\n"
    "Mrs Bob Brown\r\n2 Low Rd\r\nHightown\r\n\r\n"
    "Mrs Cy Cole\r\n3 Mill Ln\r\n\r\n"
    "Rex\r\nc\\o Mrs Ed Eames\r\n5 Elm Way\r\n\r\n";

TEST(ClientExports, AddressListInBothStyles) {
    const DataSet data = Register();
    MemoryFileSystem memory;
    data.Into(memory);
    const ClientExport owner =
        ComposeAddressList(memory, kMemoryDataDirectory, data.index, kAddressOwnerFirst);
    // The literal fixes the line ends as CR LF and a blank line after each client, the last one
    // included.
    EXPECT_EQ(owner.bytes, kOwnerFirst);
    EXPECT_EQ(owner.count, 4);
    const ClientExport cats =
        ComposeAddressList(memory, kMemoryDataDirectory, data.index, kAddressCatsFirst);
    // "--" is dropped from the cats of Adams, leaving "Tom, Kit". Cole does have Sox, but in the
    // second slot, and the blank first slot is enough to keep the owner first.
    EXPECT_EQ(cats.bytes, kCatsFirst);
    EXPECT_EQ(cats.count, 4);
}

TEST(ClientExports, EmailList) {
    const DataSet data = Register();
    MemoryFileSystem memory;
    data.Into(memory);
    const ClientExport emails = ComposeEmailList(memory, kMemoryDataDirectory, data.index);
    // "Not Known" and an e-mail of spaces both count as none, so Brown and Cole are left out. The
    // last address is followed by a comma and CR LF like the others.
    EXPECT_EQ(emails.bytes, "ann@example.com,\r\ned@example.com,\r\n");
    EXPECT_EQ(emails.count, 2);
}

// The style chosen with OK stays for the rest of the run; the dialog always
// opens on the owner-first style, and closing it without OK still files.
TEST(ClientExports, CommandsWriteTheFilesAndTell) {
    const DataSet data = Register();
    DiskDataSet disk;
    disk.Write(data);
    // The three runs overwrite the same Clientlist.txt, so the first result is checked, and the
    // second copied aside, before the next command. The third run shows 102 ticked again, yet
    // after the cancel it must give the same bytes as the cats-first copy.
    const RobotResult r = disk.Run(R"S(command 11863
dialog "Address Format"
  expect 102 ticked
  press 1
message "4 names and addresses printed to file:\n${WORK}/data/Clientlist.txt" "Completed"
expect file "${WORK}/data/Clientlist.txt" content "Mrs Ann Adams\r\n1 High St\r\nLowtown\r\n\r\nMrs Bob Brown\r\n2 Low Rd\r\nHightown\r\n\r\nMrs Cy Cole\r\n3 Mill Ln\r\n\r\nMrs Ed Eames\r\n5 Elm Way\r\n\r\n"
command 11863
dialog 81
  expect 102 ticked
  tick 103
  press 1
message * "Completed"
copy "${WORK}/data/Clientlist.txt" "${WORK}/cats-first.txt"
command 11863
dialog 81
  expect 102 ticked
  cancel
message * "Completed"
expect file "${WORK}/data/Clientlist.txt" same "${WORK}/cats-first.txt"
command 11883
message "2 email addresses printed to file:\n${WORK}/data/ClientEmails.txt" "Completed"
)S");
    ASSERT_EQ(r.exitStatus, 0) << r.Errors() << r.transcript;
    // What is left on disk comes from the third run, the cancelled one.
    EXPECT_EQ(disk.Read("Clientlist.txt"), kCatsFirst);
    EXPECT_EQ(disk.Read("ClientEmails.txt"), "ann@example.com,\r\ned@example.com,\r\n");
    // Looking for the record of Dean must not create it.
    EXPECT_FALSE(disk.Exists(data.StemAt(4) + ".DAT"));
}

TEST(ClientExports, EmptyRegisterWritesEmptyFiles) {
    DiskDataSet disk;
    disk.Write(DataSet{});
    // With no clients the command still reports, with a count of 0, and leaves a file of zero
    // length rather than no file.
    const RobotResult r = disk.Run(R"S(command 11883
message "0 email addresses printed to file:\n${WORK}/data/ClientEmails.txt" "Completed"
expect file "${WORK}/data/ClientEmails.txt" size 0
)S");
    EXPECT_EQ(r.exitStatus, 0) << r.Errors() << r.transcript;
}

}  // namespace
}  // namespace pawlodge::testing
