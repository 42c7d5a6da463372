// Mark Inactive Clients: the flags written to the records, the counts shown,
// and the rates file written when the dialog closes.
#include <gtest/gtest.h>

#include "reports/inactive_clients.h"
#include "tests/reports/reports_fixture.h"

namespace pawlodge::testing {
namespace {

// The mobile number and the cat are there to be read back after marking, so that a rewrite which
// disturbs other fields is noticed. An empty `lastIn` means no visit was recorded.
ClientRecord LastIn(std::string surname, std::string lastIn, std::int32_t inactive) {
    ClientRecord record = Client(std::move(surname), "Al", {"Tom"});
    record.lastIn = std::move(lastIn);
    record.inactive = inactive;
    record.mobile = "07700 900123::";
    return record;
}

TEST(InactiveClients, MarksClientsLastInBeforeTheDate) {
    DataSet data;
    data.Add(LastIn("Adams", "", 0));          // never recorded: 31/12/99
    data.Add(LastIn("Brown", "01/02/08", 1));  // on the day itself: active again
    data.Add(LastIn("Cole", "31/01/08", 0));
    data.Add(LastIn("Dean", "05/03/08", 0));
    // Eames was last in early enough to be marked, but without a record he is neither examined nor
    // marked: the counts below say 4, not 5.
    data.Add(LastIn("Eames", "01/01/05", 0), {}, /*writeRecord=*/false);
    // None of the runs below gives 9, so the 2 read back at the end must have been written on
    // closing.
    data.rates.inactiveCount = 9;
    DiskDataSet disk;
    disk.Write(data);
    // Three runs in one dialog. Before 01/02/08 come Adams (31/12/99) and Cole, so 2 are marked.
    // Before 01/01/00 comes only Adams, which shows that year 99 is taken as earlier than 00, and
    // Cole is made active again. The third run repeats the first date, so the records and the
    // rates file must show its result.
    const RobotResult r = disk.Run(R"S(command 11884
dialog "Inactive Clients"
  expect 101 "dd/mm/yy"
  set 101 "01/02/08"
  press 1
  expect 103 "4 Clients examined\n2 Client Marked as Inactive"
  press 9
  set 101 "01/01/00"
  press 1
  expect 103 "4 Clients examined\n1 Client Marked as Inactive"
  set 101 "01/02/08"
  press 1
  press 2
)S");
    ASSERT_EQ(r.exitStatus, 0) << r.Errors() << r.transcript;
    // Flags of Adams, Brown, Cole and Dean. Positions in the data set count from 1, hence the p -
    // 1 below.
    const int expected[] = {1, 0, 1, 0};
    for (int p = 1; p <= 4; ++p) {
        const std::string name = data.StemAt(p) + ".DAT";
        const std::string bytes = disk.Read(name);
        EXPECT_EQ(bytes.size(), ClientRecord::kSize) << name;
        const ClientRecord record = DecodeClientRecord(bytes);
        EXPECT_EQ(record.inactive, expected[p - 1]) << name;
        EXPECT_EQ(record.mobile, "07700 900123::") << name;
        EXPECT_EQ(record.catName[0], "Tom") << name;
    }
    EXPECT_FALSE(disk.Exists(data.StemAt(5) + ".DAT")) << "no record is created";
    const RateTable rates = DecodeRateTable(disk.Read("NRATES.RTS"));
    EXPECT_EQ(rates.inactiveCount, 2);
    EXPECT_EQ(rates.inactiveSinceDate, "01/02/08");
    // Closing writes the whole rate table, so the prices must come through unchanged.
    EXPECT_EQ(rates.presentRates, data.rates.presentRates);
}

TEST(InactiveClients, ClosingWithoutMarkingWritesTheRatesAsTheyAre) {
    DataSet data;
    data.Add(LastIn("Adams", "", 0));
    DiskDataSet disk;
    disk.Write(data);
    // Read before the run, to compare byte for byte with the record after the cancel.
    const std::string record = disk.Read(data.StemAt(1) + ".DAT");
    const RobotResult r = disk.Run(R"S(command 11884
dialog 82
  cancel
)S");
    ASSERT_EQ(r.exitStatus, 0) << r.Errors() << r.transcript;
    EXPECT_EQ(disk.Read("NRATES.RTS"), EncodeRateTable(data.rates));
    EXPECT_EQ(disk.Read(data.StemAt(1) + ".DAT"), record);
}

// A record already flagged as it should be is not written again; a short
// record file is written back whole.
TEST(InactiveClients, WritesOnlyRecordsThatChange) {
    DataSet data;
    data.Add(LastIn("Adams", "", 1));
    data.Add(LastIn("Brown", "", 0));
    MemoryFileSystem memory;
    data.Into(memory);
    const std::string shortRecord = std::string(kMemoryDataDirectory) + data.StemAt(2) + ".DAT";
    // Cuts the record of Brown, the one whose flag has to change. The decoder must accept the
    // short file.
    memory.files[shortRecord].resize(900);
    // Reset after the set-up, so that only writes made by the marking are counted.
    memory.writeCount = 0;
    WalkedClient last;
    const InactiveMarking marking =
        MarkInactiveClients(memory, kMemoryDataDirectory, data.index, Noon("01/01/08"), &last);
    EXPECT_EQ(marking.examined, 2);
    // `marked` counts the clients found inactive, not the records changed: Adams already had the
    // flag, so 2 are marked with a single write.
    EXPECT_EQ(marking.marked, 2);
    EXPECT_EQ(memory.writeCount, 1);
    EXPECT_EQ(memory.Bytes(shortRecord).size(), ClientRecord::kSize);
    // `last` is left at the last client walked, with the new flag already in its record.
    EXPECT_EQ(last.position, 2);
    EXPECT_EQ(last.stem, data.StemAt(2));
    EXPECT_EQ(last.record.inactive, 1);
    EXPECT_EQ(InactiveMarkingText(marking), "2 Clients examined\n2 Client Marked as Inactive");
}

}  // namespace
}  // namespace pawlodge::testing
