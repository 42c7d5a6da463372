// The statements the project's own scenarios add: files, settings, free
// space, variables in strings.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/robot/fake_program.h"

namespace pawlodge::testing {
namespace {

// Binary mode keeps "\r\n" as two bytes. A file that cannot be opened gives an empty string, the
// same as an empty file.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Hands the script over as it stands, so the lines of a failure count from the first line of the
// test's own text. A script need not start the program at all.
class RobotExtensionsTest : public ::testing::Test {
  protected:
    RobotResult Run(const std::string& script) {
        return RunRobotScript(script, folder_.Options(), Factory(program_));
    }
    RobotFolder folder_;
    FakeProgram program_;
};

TEST_F(RobotExtensionsTest, FilesAreMadeCopiedAndRemoved) {
    // WORK and HERE are the same folder in these options, so the file made through one is removed
    // through the other. Removing a path that was never there is no failure.
    const RobotResult r = Run(R"(folder "${WORK}/data/sub"
file "${WORK}/data/a.txt" "£5\r\n"
filehex "${WORK}/data/b.bin" "01 02 0a FF"
copy "${WORK}/data/a.txt" "${WORK}/data/sub/c.txt"
file "${HERE}/gone.txt" "x"
remove "${WORK}/gone.txt"
remove "${WORK}/never-there"
expect file "${WORK}/data/sub" exists
expect file "${WORK}/gone.txt" missing
expect file "${WORK}/data/sub/c.txt" same "${WORK}/data/a.txt"
)");
    EXPECT_EQ(r.exitStatus, 0) << r.Errors();
    // The script is UTF-8, but the pound sign is written as the single Windows-1252 byte A3. The
    // literal is split because "\xa35" would be read as one longer escape.
    EXPECT_EQ(ReadBytes(folder_.File("data/a.txt")),
              "\xa3"
              "5\r\n");
    EXPECT_EQ(ReadBytes(folder_.File("data/b.bin")), "\x01\x02\x0a\xff");
    EXPECT_EQ(ReadBytes(folder_.File("data/sub/c.txt")),
              "\xa3"
              "5\r\n");
}

TEST_F(RobotExtensionsTest, ExpectationsOfAFilesBytes) {
    // 10 bytes: int32 -5, float 12.5, "Ab" NUL.
    const std::string head = R"(filehex "${WORK}/r.dat" "FBFFFFFF 00004841 416200"
)";
    // The groups hold 4 + 4 + 3 = 11 bytes, lowest byte first: FB FF FF FF is -5, and 00 00 48 41
    // is 0x41480000, which is 12.5. The float check allows a small difference: 12.5004 passes here
    // and 12.6 fails below.
    const RobotResult r = Run(head + R"(expect file "${WORK}/r.dat" size 11
expect file "${WORK}/r.dat" int32 0 -5
expect file "${WORK}/r.dat" float 4 12.5
expect file "${WORK}/r.dat" float 4 12.5004
expect file "${WORK}/r.dat" text 8 "Ab"
expect file "${WORK}/r.dat" hex 4 "0000 4841"
expect file "${WORK}/r.dat" content "\xFB\xFF\xFF\xFF\x00\x00HAAb\x00"
)");
    EXPECT_EQ(r.exitStatus, 0) << r.Errors();

    // Every line fails for its own reason. The hex check wants three bytes from offset 9, which
    // would need 12, and the name R.DAT differs from the real one in case alone.
    const RobotResult wrong = Run(head + R"(expect file "${WORK}/r.dat" size 12
expect file "${WORK}/r.dat" int32 0 5
expect file "${WORK}/r.dat" float 4 12.6
expect file "${WORK}/r.dat" text 8 "A"
expect file "${WORK}/r.dat" hex 9 "6200 00"
expect file "${WORK}/r.dat" content "x"
expect file "${WORK}/R.DAT" size 11
expect file "${WORK}/r.dat" missing
)");
    EXPECT_EQ(wrong.exitStatus, 1);
    std::vector<std::string> messages;
    for (const RobotFailure& f : wrong.failures) {
        // Keeps only the reason. The first ": " is the one after the repeated statement, since
        // none of these statements contains one.
        messages.push_back(f.message.substr(f.message.find(": ") + 2));
    }
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "the file has 11 bytes",
                            "the value is -5",
                            "the value is 12.5",
                            "the bytes are 41 62 \"Ab\"",
                            "the file has only 11 bytes",
                            "the file has 11 bytes, not 1",
                            "the file is missing (there is \"" + folder_.File("r.dat") + "\")",
                            "it exists",
                        }));
    EXPECT_EQ(wrong.failures.front().line, 2);
}

TEST_F(RobotExtensionsTest, UnchangedComparesWithTheStartOrTheLastRemember) {
    // Changes a.dat after the start and leaves b.dat alone, so only one of them differs from its
    // bytes at the start.
    program_.commands[5] = [this](Services& s) {
        s.files.WriteFileAtomic(folder_.File("a.dat"), "new");
    };
    const RobotResult r = Run(R"(file "${WORK}/a.dat" "old"
file "${WORK}/b.dat" "same"
start
command 5
expect file "${WORK}/b.dat" unchanged
expect file "${WORK}/a.dat" unchanged
remember "${WORK}/a.dat"
expect file "${WORK}/a.dat" unchanged
expect file "${WORK}/none.dat" unchanged
)");
    EXPECT_EQ(r.exitStatus, 1);
    ASSERT_EQ(r.failures.size(), 1u) << r.Errors();
    EXPECT_EQ(r.failures[0].line, 6);
    // 6E 65 77 is "new" and 6F 6C 64 is "old". The statement is repeated with ${WORK} as written,
    // not with the folder's path.
    EXPECT_EQ(r.failures[0].message,
              "expect file \"${WORK}/a.dat\" unchanged: the bytes differ first at offset 0: 6E 65 "
              "77 where 6F 6C 64 "
              "was expected");
}

TEST_F(RobotExtensionsTest, IniWritesTheSettingsFileWithoutATranscriptLine) {
    std::string seen;
    // Reads during start-up what the ini statements wrote before it, then makes the one setting of
    // its own.
    program_.start = [&](Services& s, const std::vector<std::string>&) {
        seen = s.settings.Get("CurrentDir") + "|" + s.settings.Get("A", "", "Drives");
        s.settings.Set("ClkTyp", "2");
        return true;
    };
    // With two strings ini takes a key and a value; with three, the section comes first.
    const RobotResult r = Run(R"(ini "CurrentDir" "${WORK}/data/"
ini "Drives" "A" "${WORK}/floppy"
start
expect setting "ClkTyp" "2"
expect setting "CurrentDir" "${WORK}/data/"
expect setting "LastWarn" absent
expect setting "ClkTyp" absent
expect setting "LastWarn" ""
)");
    EXPECT_EQ(seen, folder_.Path() + "/data/|" + folder_.Path() + "/floppy");
    // Only the program's own Set leaves a line; the two ini statements leave none.
    EXPECT_EQ(r.transcript, "run 1 args=[]\nsetting \"ClkTyp\" \"2\"\n");
    // A missing setting and an empty one are different: LastWarn passes as absent and fails as "".
    ASSERT_EQ(r.failures.size(), 2u) << r.Errors();
    EXPECT_EQ(r.failures[0].message, "expect setting \"ClkTyp\" absent: the setting is \"2\"");
    EXPECT_EQ(r.failures[1].message, "expect setting \"LastWarn\" \"\": the setting is absent");
}

TEST_F(RobotExtensionsTest, FreeSpaceOfAFolderAndTheFoldersInside) {
    std::vector<std::uint64_t> seen;
    program_.commands[5] = [&](Services& s) {
        // An amount that is not known would show up as 0 and fail the comparison.
        seen.push_back(s.files.FreeSpace(folder_.File("floppy/")).value_or(0));
        seen.push_back(s.files.FreeSpace(folder_.File("floppy/BACKUP")).value_or(0));
        seen.push_back(s.files.FreeSpace(folder_.File("floppyish")).value_or(0));
    };
    const RobotResult r = Run(R"(start
freespace "${WORK}/floppy" 1457664
freespace "${WORK}/floppyish" 5
command 5
)");
    EXPECT_EQ(r.exitStatus, 0) << r.Errors();
    // The amount set for "floppy" also holds with a slash at the end and for BACKUP inside it.
    // "floppyish" merely begins with the same letters, so it keeps its own 5.
    EXPECT_EQ(seen, (std::vector<std::uint64_t>{1457664, 1457664, 5}));
}

TEST_F(RobotExtensionsTest, WithoutPawlodgeWorkTheVariableIsASyntaxError) {
    RobotOptions options = folder_.Options();
    // The folder can come from the options or from the environment, so both must be taken away for
    // the variable to have no value.
    options.work.reset();
    ::unsetenv("PAWLODGE_WORK");
    const RobotResult r =
        RunRobotScript("start\nfile \"${WORK}/x\" \"\"\n", options, Factory(program_));
    EXPECT_EQ(r.exitStatus, 2);
    ASSERT_EQ(r.failures.size(), 1u);
    EXPECT_EQ(r.failures[0].line, 2);
    EXPECT_EQ(r.failures[0].message,
              "syntax error: ${WORK}: the environment variable PAWLODGE_WORK is not set");
}

}  // namespace
}  // namespace pawlodge::testing
