// Damaged files: every record decoder takes any bytes (short, overlong, no
// terminators, every bit set) and writes back a record of the file's size;
// an index whose count cannot be right is told of at start-up and keeps the
// entries that can be read.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "store/byte_codec.h"
#include "tests/fuzz/record_codecs.h"
#include "tests/safety/safety_data_set.h"
#include "tests/safety/safety_folder.h"

namespace pawlodge::testing {
namespace {

using fuzz::kRecordCodecs;

TEST(DamagedFiles, EveryDecoderTakesAnyLengthAndAnyBytes) {
    for (const fuzz::RecordCodec& codec : kRecordCodecs) {
        const std::size_t size = codec.size == 0 ? CatNoteRecord::kSize * 3 : codec.size;
        const std::vector<std::string> inputs = {
            "",
            "A",
            std::string(size / 2, '\xFF'),
            std::string(size - 1, 'A'),
            std::string(size, 'A'),  // no text field has its terminator
            std::string(size, '\xFF'),
            std::string(size, '\0'),
            std::string(size + 1000, 'A'),
            std::string(size * 3 + 7, '\x80'),
        };
        for (const std::string& bytes : inputs) {
            EXPECT_EQ(fuzz::CheckRewrite(codec, bytes), "")
                << codec.name << " from " << bytes.size() << " bytes";
        }
    }
}

// A field filled to its last byte reads as all of its bytes; written back it
// is cut to leave room for its terminator and never runs into the next field.
TEST(DamagedFiles, TextWithoutTerminatorIsReadUpToItsSize) {
    const std::string full(ClientRecord::kSize, 'A');
    const ClientRecord record = DecodeClientRecord(full);
    EXPECT_EQ(record.stem, std::string(9, 'A'));
    EXPECT_EQ(record.surname, std::string(25, 'A'));
    EXPECT_EQ(record.notes[3], std::string(81, 'A'));
    EXPECT_EQ(record.favouriteFoods[5][2], std::string(25, 'A'));
    const std::string written = EncodeClientRecord(record);
    EXPECT_EQ(written.substr(421, 25), std::string(24, 'A') + '\0');  // surname
    EXPECT_EQ(written.substr(30, 9), std::string(8, 'A') + '\0');     // stem
    EXPECT_EQ(DecodeClientRecord(written).surname, std::string(24, 'A'));

    const ClientIndex index = DecodeClientIndex(std::string(ClientIndex::kSize, 'A'));
    EXPECT_EQ(index.count, ClientIndex::kCapacity);  // 0x41414141 held at the capacity
    EXPECT_EQ(index.entries[599].surname, std::string(25, 'A'));
    EXPECT_EQ(index.entries[599].stem, std::string(9, 'A'));

    const EstablishmentRecord establishment =
        DecodeEstablishmentRecord(std::string(EstablishmentRecord::kSize, 'A'));
    EXPECT_EQ(establishment.nameOnSheets, std::string(81, 'A'));
    const AutoMemo memo = DecodeAutoMemo(std::string(AutoMemo::kSize + 50, 'A'));
    EXPECT_EQ(memo.text.size(), AutoMemo::kTextSize);
}

// --- the index at start-up ---

// An index of `entries` clients whose count word holds `count`, cut to
// `length` bytes when that is given.
std::string IndexBytes(int entries, std::int32_t count, std::size_t length = ClientIndex::kSize) {
    ClientIndex index;
    index.printDialogOption = 0;
    for (int i = 1; i <= entries; ++i) {
        char surname[16];
        char stem[16];
        std::snprintf(surname, sizeof surname, "Name%04d", i);
        std::snprintf(stem, sizeof stem, "Stem%04d", i);
        EXPECT_TRUE(AppendClientEntry(index, surname, stem));
    }
    std::string bytes = EncodeClientIndex(index);
    ByteWriter word(4);
    word.Int32(0, count);
    bytes.replace(4, 4, word.bytes());
    return bytes.substr(0, length);
}

struct DamagedIndex {
    const char* what;
    const char* file;  // "FIDEX.CTL" or "OFIDEX.CTL"
    std::string bytes;
    int readable;  // entries kept; -1: the index is sound and nothing is said
};

void PrintTo(const DamagedIndex& c, std::ostream* out) {
    *out << c.what;
}

class StartUpIndex : public ::testing::TestWithParam<DamagedIndex> {};

TEST_P(StartUpIndex, ADamagedCountIsToldOnceBeforeTheIndexIsWritten) {
    const DamagedIndex& c = GetParam();
    SafetyFolder folder;
    WriteSafetyDataSet(folder, {});
    { std::ofstream(folder.DataFile(c.file), std::ios::binary | std::ios::trunc) << c.bytes; }
    const std::string path = folder.DataFile(c.file);
    std::string script = "start\n";
    if (c.readable >= 0) {
        script += "expect file \"" + path + "\" unchanged\n";
        script += "message \"The client index " + path +
                  " is damaged: " + std::to_string(c.readable) +
                  " entries could be read.\" \"Damaged Index\"\n";
    }
    script += "exit\nstart\nexit\n";  // told once: the second start says nothing
    const RobotResult result = RunRobotScript(script, SafetyRobotOptions(folder));
    EXPECT_EQ(result.exitStatus, 0) << c.what << "\n" << result.Errors() << result.transcript;

    if (c.readable >= 0) {
        const ClientIndex repaired = DecodeClientIndex(ReadWholeFile(path));
        EXPECT_EQ(ReadWholeFile(path).size(), ClientIndex::kSize);
        EXPECT_EQ(repaired.count, c.readable);
        for (int i = 1; i <= c.readable; ++i) {
            EXPECT_FALSE(repaired.entries[static_cast<std::size_t>(i)].stem.empty()) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Counts, StartUpIndex,
    ::testing::Values(
        DamagedIndex{"count far above the capacity", "FIDEX.CTL", IndexBytes(3, 5000), 3},
        DamagedIndex{"count 600 over a full index", "FIDEX.CTL", IndexBytes(599, 600), 599},
        DamagedIndex{"count below zero", "FIDEX.CTL", IndexBytes(3, -7), 3},
        DamagedIndex{"count -1 in the active index", "FIDEX.CTL", IndexBytes(2, -1), 2},
        DamagedIndex{"largest count, no entries", "FIDEX.CTL", IndexBytes(0, INT32_MAX), 0},
        DamagedIndex{"smallest count", "FIDEX.CTL", IndexBytes(4, INT32_MIN), 4},
        DamagedIndex{"short file with a wild count", "FIDEX.CTL", IndexBytes(5, 9999, 100), 1},
        DamagedIndex{"sound full index", "FIDEX.CTL", IndexBytes(599, 599), -1},
        DamagedIndex{"sound empty index", "FIDEX.CTL", IndexBytes(0, 0), -1},
        DamagedIndex{"past index count above the capacity", "OFIDEX.CTL", IndexBytes(2, 700), 2},
        DamagedIndex{"past index count below -1", "OFIDEX.CTL", IndexBytes(1, -2), 1},
        DamagedIndex{"past index with -1 for none", "OFIDEX.CTL", IndexBytes(0, -1), -1},
        DamagedIndex{"empty past index file", "OFIDEX.CTL", "", -1}),
    CaseName<DamagedIndex>);

}  // namespace
}  // namespace pawlodge::testing
