// A whole data set damaged: every file but the client index (then the index
// too) is emptied, cut short, filled with bytes of all bits set, or made far
// longer than its record. The program starts on it and runs every command
// that reads the clients' files, answering whatever it shows; it must not
// fail (and, in the sanitizer build, never read or write out of bounds).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "store/auto_memo.h"
#include "store/departed_cats.h"
#include "tests/safety/robot_answers.h"
#include "tests/safety/safety_data_set.h"
#include "tests/safety/safety_folder.h"

namespace pawlodge::testing {
namespace {

struct Damage {
    const char* name;
    std::string (*make)(std::size_t size);
    bool indexToo;  // the client index is damaged in the same way
};

const std::vector<Damage>& Damages() {
    static const std::vector<Damage> damages = {
        {"empty", [](std::size_t) { return std::string(); }, false},
        {"cut short", [](std::size_t) { return std::string(7, '\xFF'); }, false},
        {"all bits set", [](std::size_t size) { return std::string(size, '\xFF'); }, false},
        {"overlong, no terminators", [](std::size_t size) { return std::string(size + 5000, 'A'); },
         false},
        {"index too: all bits set", [](std::size_t size) { return std::string(size, '\xFF'); },
         true},
        {"index too: overlong", [](std::size_t size) { return std::string(size + 5000, 'A'); },
         true},
    };
    return damages;
}

// The commands that read the data set, with what leads to the client.
struct Reader {
    int command;
    std::string path;
};

const std::string kPickAdams = "dialog 4\nset 102 \"Adams\"\npress 1\n";

std::vector<Reader> Readers() {
    return {
        {11859, kPickAdams}, {11854, kPickAdams},
        {11851, kPickAdams}, {11850, kPickAdams},
        {11857, kPickAdams}, {11866, kPickAdams},
        {11868, kPickAdams}, {11852, kPickAdams},
        {11855, ""},         {11878, ""},
        {11864, ""},         {11874, ""},
        {11877, ""},         {11881, ""},
        {11879, ""},         {11867, ""},
        {11860, ""},         {11872, ""},
        {11863, ""},         {11883, ""},
        {11884, ""},         {11777, "dialog 37\nset 104 \"a\"\npress 118\n"},
    };
}

// Every file of the data set (the lock file aside) replaced by the damage.
void DamageDataSet(const SafetyFolder& folder, const Damage& damage) {
    for (const auto& entry : std::filesystem::directory_iterator(folder.DataDirectory())) {
        const std::string name = entry.path().filename().string();
        if (name.front() == '.' || (name == "FIDEX.CTL" && !damage.indexToo)) {
            continue;
        }
        std::string bytes = damage.make(std::filesystem::file_size(entry.path()));
        if (name == "FIDEX.CTL") {
            // Its format stamp kept, or the program rightly refuses the data set.
            bytes.replace(0, 4, std::string(4, '\0'));
        }
        std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << bytes;
    }
}

TEST(DamagedDataSet, EveryReaderTakesAnyBytes) {
    int cases = 0;
    int runs = 0;
    for (const Damage& damage : Damages()) {
        for (const Reader& reader : Readers()) {
            SafetyFolder folder(FastBase());
            const auto prepare = [&] {
                std::filesystem::remove_all(folder.DataDirectory());
                std::filesystem::create_directories(folder.DataDirectory());
                WriteSafetyDataSet(folder);
                // A past client, and a note and a memo to read.
                std::ofstream(folder.DataFile("OFIDEX.CTL"), std::ios::binary)
                    << std::string(ClientIndex::kSize, '\0');
                std::ofstream(folder.DataFile("AdamsAn1.NTS"), std::ios::binary) << "a note\r\n";
                std::ofstream(folder.DataFile("AdamsAn1.ANT"), std::ios::binary)
                    << std::string(AutoMemo::kSize, 'm');
                std::ofstream(folder.DataFile("AdamsAn1.TXI"), std::ios::binary)
                    << std::string(CurrentStay::kSize, '\0');
                std::ofstream(folder.DataFile("AdamsAn1.XC2"), std::ios::binary)
                    << std::string(DepartedCatFile::kSize, '\0');
                std::ofstream(folder.DataFile("AdamsAn1.XCT"), std::ios::binary)
                    << std::string(CatNoteRecord::kSize * 2, '\0');
                DamageDataSet(folder, damage);
            };
            RobotAnswers answers(SafetyRobotOptions(folder), prepare, 0);
            std::vector<ScriptLine> script = {{"start"},
                                              {"command " + std::to_string(reader.command)}};
            for (const std::string& line : LinesOf(reader.path)) {
                script.push_back({line});
            }
            const AnsweredRun run = answers.Run(script, 60);
            ++cases;
            runs += run.runs;
            const std::string where =
                std::string(damage.name) + ", command " + std::to_string(reader.command);
            EXPECT_FALSE(run.crashed) << where << ": " << run.trouble << "\n" << run.Script();
            EXPECT_EQ(run.trouble, "") << where << "\n" << run.Script() << run.result.transcript;
        }
    }
    std::cout << "[ figures  ] damaged data sets read: " << cases << " cases (" << runs
              << " robot runs)\n";
}

}  // namespace
}  // namespace pawlodge::testing
