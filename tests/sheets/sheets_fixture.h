#pragma once
// The whole program on a data folder of the test's own, written with the
// record codecs, driven by robot scripts in-process. The printed jobs come
// back with their lines.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "store/account_records.h"
#include "store/client_index.h"
#include "store/client_record.h"
#include "store/dates.h"
#include "store/establishment.h"
#include "store/rate_table.h"
#include "tests/robot/fake_program.h"
#include "ui/disk_file_system.h"
#include "ui/robot/robot.h"
#include "ui/settings.h"

namespace pawlodge::testing {

// One expected page line: its layout code and its text.
struct Line {
    std::string code;
    std::string text;
};

inline std::vector<Line> LinesOf(const RecordedPrintJob& job) {
    std::vector<Line> lines;
    for (const PageLine& line : job.lines) {
        lines.push_back({line.layoutCode, line.text});
    }
    return lines;
}

// Compares a job's lines one by one, naming the first line that differs.
inline void ExpectLines(const RecordedPrintJob& job, const std::vector<Line>& expected) {
    const std::vector<Line> actual = LinesOf(job);
    const std::size_t n = std::min(actual.size(), expected.size());
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_EQ(actual[i].code, expected[i].code) << job.title << " line " << i;
        EXPECT_EQ(actual[i].text, expected[i].text) << job.title << " line " << i;
    }
    EXPECT_EQ(actual.size(), expected.size()) << job.title;
}

// The start of a client: the names and the mobile's "::".
inline ClientRecord MakeClient(std::string surname, std::string firstName, std::string stem) {
    ClientRecord record;
    record.style = "Mrs";
    record.surname = std::move(surname);
    record.firstName = std::move(firstName);
    record.stem = std::move(stem);
    record.mobile = "::";
    return record;
}

inline void AddCat(ClientRecord& record, int slot, const CatEntry& cat) {
    SetCatEntry(record, slot, cat);
}

class SheetsTest : public ::testing::Test {
  protected:
    SheetsTest() {
        std::filesystem::create_directories(Folder());
        Settings settings(folder_.File("MEWSTER.INI"));
        settings.Set("CurrentDir", DataDirectory());
        settings.Set("LastBkDate", "2000000000");
        rates.presentRates = {10.0f, 18.0f, 25.0f, 30.0f, 35.0f, 40.0f};
        rates.chargePerDay = 0;
        rates.currency = kCurrencyEuros;
        establishment.establishmentName = "Purrfect Lodge";
        establishment.vaccinationYears = "1";
        establishment.nameOnSheets = "CA2";
    }

    std::string Folder() const { return folder_.File("data"); }
    std::string DataDirectory() const { return Folder() + "/"; }
    std::string Path(const std::string& name) const { return DataDirectory() + name; }

    void Write(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(disk_.WriteFileAtomic(Path(name), bytes).ok) << name;
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(Path(name)); }
    std::string Read(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Writes the settings records and every client with the index listing
    // them in this order.
    void WriteDataSet(const std::vector<ClientRecord>& clients) {
        Write("NRATES.RTS", EncodeRateTable(rates));
        Write("NESTAB.DAT", EncodeEstablishmentRecord(establishment));
        Write("NESTAB.XAT", EncodeEstablishmentExtra(extra));
        ClientIndex index;
        index.printDialogOption = printDialogOption;
        for (const ClientRecord& c : clients) {
            Write(c.stem + ".DAT", EncodeClientRecord(c));
            ASSERT_TRUE(AppendClientEntry(index, c.surname, c.stem));
        }
        Write("FIDEX.CTL", EncodeClientIndex(index));
    }

    ClientRecord ReadClient(const std::string& stem) const {
        return DecodeClientRecord(Read(stem + ".DAT"));
    }
    CurrentStay ReadStay(const std::string& stem) const {
        return DecodeCurrentStay(Read(stem + ".TXI"));
    }

    // Starts the program, runs the script and leaves it; a failing script
    // fails the test unless `mayFail`.
    RobotResult Run(const std::string& script, const std::string& args = "",
                    const char* now = "2026-12-18 10:00:00") {
        RobotOptions options = folder_.Options();
        options.now = ParseRobotTime(now);
        RobotResult result = RunRobotScript("start " + args + "\n" + script, options);
        EXPECT_EQ(result.exitStatus, 0) << result.Errors() << "\n" << result.transcript;
        return result;
    }

    // "Client Index" and "Matching Clients" choosing the first client whose
    // surname begins with `name`.
    static std::string Pick(const std::string& name) {
        return "dialog 4\n  set 102 \"" + name + "\"\n  press 1\ndialog 2\n  press 1\n";
    }

    RateTable rates;
    EstablishmentRecord establishment;
    EstablishmentExtra extra;
    int printDialogOption = 0;
    RobotFolder folder_;
    DiskFileSystem disk_;
};

}  // namespace pawlodge::testing
