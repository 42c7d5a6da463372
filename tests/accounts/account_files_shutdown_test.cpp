// The whole program run by the robot on a data folder whose account file
// holds accounts stored out of order: closing the program leaves them in
// account-number order.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "store/account_records.h"
#include "store/client_index.h"
#include "store/establishment.h"
#include "store/rate_table.h"
#include "ui/robot/robot.h"

namespace pawlodge {
namespace {

// A scratch data folder that lives as long as the object. The process id in its name keeps test
// programs running at the same time apart, but two Folder objects in one process would share the
// path.
class Folder {
  public:
    Folder() {
        path_ = std::filesystem::temp_directory_path() /
                ("pawlodge-tariffs-shutdown-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path_ / "data");
    }
    ~Folder() {
        std::error_code ignored;
        // Passing an error_code keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path_, ignored);
    }
    std::string Path() const { return path_.string(); }
    std::string Data(const std::string& name) const { return (path_ / "data" / name).string(); }

    void Write(const std::string& name, const std::string& bytes) const {
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file before the program opens it. Binary mode keeps them unchanged.
        std::ofstream(Data(name), std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const {
        // A file that cannot be opened reads as an empty string.
        std::ifstream in(Data(name), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

  private:
    std::filesystem::path path_;
};

AccountRecord Account(std::int32_t number) {
    AccountRecord a;
    a.accountNumber = number;
    a.arrivalDate = "01/03/05";
    a.departureDate = "08/03/05";
    a.totalDays = number - 1000;  // tells the records apart after the sort
    return a;
}

TEST(ShutdownTidy, AccountsStoredAsTypedEndInNumberOrder) {
    Folder folder;
    ClientIndex index;
    index.count = 2;
    index.printDialogOption = 1;
    index.lastAccountNumber = 1004;
    // Entries count from 1; entry 0 stays blank.
    index.entries[1] = {"Smith", "SMIT0001"};
    index.entries[2] = {"Young", "YOUN0001"};
    folder.Write("FIDEX.CTL", EncodeClientIndex(index));
    EstablishmentRecord establishment;
    establishment.establishmentName = "Purrfect Lodge";
    establishment.vaccinationYears = "1";
    establishment.nameOnSheets = "2";
    folder.Write("NESTAB.DAT", EncodeEstablishmentRecord(establishment));
    RateTable rates;
    rates.presentRates = {10, 18, 25, 30, 35, 40};
    rates.previousRates = rates.presentRates;
    folder.Write("NRATES.RTS", EncodeRateTable(rates));
    // 1005 first, then 1003 typed by hand, then 1004.
    AccountFile accounts;
    // A value other than the default shows that the rewrite keeps the header.
    accounts.headerWord = 5;
    accounts.slots[7] = Account(1005);
    accounts.slots[8] = Account(1003);
    accounts.slots[9] = Account(1004);
    folder.Write("SMIT0001.ACR", EncodeAccountFile(accounts));

    RobotOptions options;
    options.settingsPath = folder.Path() + "/MEWSTER.INI";
    options.work = folder.Path();
    // A fixed time and seed make the run repeatable.
    options.now = ParseRobotTime("2026-12-18 10:00:00");
    options.seed = 1;
    // The script points the program at the folder filled above, then starts and closes it with
    // nothing edited in between.
    const RobotResult result = RunRobotScript(R"(
ini "CurrentDir" "${WORK}/data/"
ini "RemStatus" "0"
start
close
ended
)",
                                              options);
    // The transcript goes into the message because the checks below would say little about a run
    // that failed.
    ASSERT_EQ(result.exitStatus, 0) << result.Errors() << result.transcript;

    const AccountFile tidy = DecodeAccountFile(folder.Read("SMIT0001.ACR"));
    EXPECT_EQ(tidy.headerWord, 5);
    for (int s = 0; s < 7; ++s) {
        // The whole record is compared, so an empty slot must be blank in each field and not only
        // in its number.
        EXPECT_EQ(tidy.slots[s], AccountRecord{}) << "slot " << s;
    }
    // Account(1003) also carries totalDays 3, so a sort that moved numbers without the rest of
    // their records would fail here.
    EXPECT_EQ(tidy.slots[7], Account(1003));
    EXPECT_EQ(tidy.slots[8], Account(1004));
    EXPECT_EQ(tidy.slots[9], Account(1005));
    // Young is in the index but was given no account file, and closing must not create one.
    EXPECT_FALSE(std::filesystem::exists(folder.Data("YOUN0001.ACR")));
}

}  // namespace
}  // namespace pawlodge
