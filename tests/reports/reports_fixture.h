#pragma once
// Data sets for the report tests, made with the record codecs: clients in the
// index with their record and account files, the rates and the establishment.
// A data set goes into an in-memory file system (to call the scans directly)
// or into a folder on disk that the robot runs the whole program on.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "store/account_records.h"
#include "store/client_index.h"
#include "store/client_record.h"
#include "store/dates.h"
#include "store/establishment.h"
#include "store/rate_table.h"
#include "tests/store/memory_file_system.h"
#include "ui/robot/robot.h"

namespace pawlodge::testing {

inline constexpr const char* kMemoryDataDirectory = "/data/";

// A client with these names and cats; the stem is made from the surname.
inline ClientRecord Client(std::string surname, std::string firstName,
                           std::vector<std::string> cats = {}) {
    ClientRecord record;
    record.surname = std::move(surname);
    record.firstName = std::move(firstName);
    record.style = "Mrs";
    for (std::size_t i = 0; i < cats.size() && i < record.catName.size(); ++i) {
        record.catName[i] = cats[i];
    }
    return record;
}

// An account stored at `savedAt` for a stay of these dates.
inline AccountRecord Account(float finalBalance, std::int32_t savedAt,
                             std::string arrival = "01/03/08", std::string departure = "05/03/08") {
    AccountRecord account;
    account.accountNumber = 1000 + static_cast<std::int32_t>(savedAt % 1000);
    account.finalBalance = finalBalance;
    account.savedAt = savedAt;
    account.arrivalDate = std::move(arrival);
    account.departureDate = std::move(departure);
    return account;
}

// Noon of a "dd/mm/yy" day, as the period's dates stand.
inline std::int32_t Noon(std::string_view date) {
    return DateValueOf(date);
}

class DataSet {
  public:
    DataSet() {
        index.printDialogOption = 1;
        establishment.establishmentName = "Purrfect Lodge";
        establishment.vaccinationYears = "1";
        establishment.nameOnSheets = "2";
        rates.presentRates = {10.0f, 18.0f, 25.0f, 30.0f, 35.0f, 40.0f};
        rates.previousRates = rates.presentRates;
    }

    // Adds the client at the end of the index (the caller keeps surname
    // order) with its record and, when there are any, its accounts in the
    // newest slots. Returns its index position.
    int Add(ClientRecord record, const std::vector<AccountRecord>& accounts = {},
            bool writeRecord = true) {
        const int position = index.count + 1;
        if (record.stem.empty()) {
            record.stem = Stem(record.surname, position);
        }
        EXPECT_TRUE(AppendClientEntry(index, record.surname, record.stem));
        if (writeRecord) {
            files[record.stem + ".DAT"] = EncodeClientRecord(record);
        }
        if (!accounts.empty()) {
            AccountFile file;
            std::size_t slot = AccountFile::kSlots - accounts.size();
            for (const AccountRecord& account : accounts) {
                file.slots[slot++] = account;
            }
            files[record.stem + ".ACR"] = EncodeAccountFile(file);
        }
        return position;
    }

    std::string StemAt(int position) const { return ClientEntry(index, position).stem; }

    // Every file of the data set, by name.
    std::map<std::string, std::string> AllFiles() const {
        std::map<std::string, std::string> all = files;
        all[std::string(kClientIndexFileName)] = EncodeClientIndex(index);
        all[std::string(kRateTableFileName)] = EncodeRateTable(rates);
        all["NESTAB.DAT"] = EncodeEstablishmentRecord(establishment);
        return all;
    }

    void Into(MemoryFileSystem& memory) const {
        for (const auto& [name, bytes] : AllFiles()) {
            memory.files[std::string(kMemoryDataDirectory) + name] = bytes;
        }
    }

    ClientIndex index;
    RateTable rates;
    EstablishmentRecord establishment;
    std::map<std::string, std::string> files;

  private:
    static std::string Stem(const std::string& surname, int position) {
        std::string stem = surname.substr(0, 4);
        const std::string number = std::to_string(position);
        stem += std::string(4 - std::min<std::size_t>(4, number.size()), '0') + number;
        return stem;
    }
};

// A data set on disk in a folder of its own, removed at the end; the robot
// runs the program on it with "${WORK}/data/" as the data folder.
class DiskDataSet {
  public:
    DiskDataSet() {
        static std::atomic<int> serial{0};
        path_ = std::filesystem::temp_directory_path() /
                ("pawlodge-reports-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_ / "data");
    }
    ~DiskDataSet() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    DiskDataSet(const DiskDataSet&) = delete;
    DiskDataSet& operator=(const DiskDataSet&) = delete;

    void Write(const DataSet& data) const {
        for (const auto& [name, bytes] : data.AllFiles()) {
            std::ofstream(Data(name), std::ios::binary) << bytes;
        }
    }

    std::string Data(const std::string& name) const { return (path_ / "data" / name).string(); }
    bool Exists(const std::string& name) const { return std::filesystem::exists(Data(name)); }
    std::string Read(const std::string& name) const {
        std::ifstream in(Data(name), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // Runs the program on the data set: the script's statements follow the
    // start (which meets no start-up dialog), and the run is closed after them.
    RobotResult Run(std::string_view statements, const char* now = "2008-03-10 10:00:00") const {
        RobotOptions options;
        options.settingsPath = (path_ / "MEWSTER.INI").string();
        options.work = path_.string();
        options.now = ParseRobotTime(now);
        options.seed = 1;
        std::string script =
            "ini \"CurrentDir\" \"${WORK}/data/\"\n"
            "ini \"RemStatus\" \"0\"\n"
            "start\n";
        script += statements;
        return RunRobotScript(script, options);
    }

  private:
    std::filesystem::path path_;
};

// The lines of a print job as "CODE|TEXT".
inline std::vector<std::string> JobLines(const RecordedPrintJob& job) {
    std::vector<std::string> lines;
    for (const PageLine& line : job.lines) {
        lines.push_back(line.layoutCode + "|" + line.text);
    }
    return lines;
}

}  // namespace pawlodge::testing
