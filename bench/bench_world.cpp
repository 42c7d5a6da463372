/*
 * Builds a working program for the benchmarks: a root folder with a settings file and a generated
 * data set, and a program started on them with a scripted desk. The constructor reports failure by
 * leaving ok false and a text in error, so ok must be checked before program is used. Trace then
 * runs an operation and returns the file work it did.
 */
#include "bench/bench_world.h"

#include <filesystem>
#include <fstream>

#include "accounts/startup_records.h"
#include "app/data_folder_lock.h"
#include "app/start_up.h"
#include "store/data_folder.h"

namespace pawlodge::bench {

namespace {

std::string SettingsText(const std::string& dataDirectory, std::int64_t now) {
    // A backup made at the moment of the run (no backup alert) and the
    // picture of the day already chosen (nothing to write at start-up).
    const std::tm local = LocalTimeOf(now);
    // The day of the month comes from the same moment as the backup date: on the 14th the picture
    // line ends in "5 $ 14".
    return "[PawLodge]\nCurrentDir=" + dataDirectory +
           "\nRemStatus=1\nLastBkDate=" + std::to_string(now) + "\nPicdets=5 $ " +
           std::to_string(local.tm_mday) + "\nClkTyp=1\nmusnotes=1\n";
}

}  // namespace

// Members are set up in the order the class declares them, so root must be declared before the two
// paths made from it, and settingsPath before settings.
BenchWorld::BenchWorld(std::string rootFolder, const DataSetOptions& dataSetOptions)
    : root(WithTrailingSeparator(rootFolder)),
      dataDirectory(root + "data/"),
      settingsPath(root + "MEWSTER.INI"),
      options(dataSetOptions),
      settings(settingsPath),
      clock(dataSetOptions.today),
      collator(MakeNameCollator()),
      services{desk, printer, settings, files, clock, random, *collator} {
    std::error_code failed;
    // Makes the root on the way to the data folder, so the settings file below has a folder to go
    // into.
    std::filesystem::create_directories(dataDirectory, failed);
    if (failed) {
        error = "cannot make " + dataDirectory + ": " + failed.message();
        return;
    }
    // The stream is a temporary, closed at the end of the statement, so the text is written out
    // before the program starts.
    std::ofstream(settingsPath, std::ios::binary) << SettingsText(dataDirectory, clock.Now());
    dataSet = GenerateDataSet(disk, dataDirectory, *collator, options);
    if (!dataSet.ok) {
        error = "cannot write the data set: " + dataSet.error;
        return;
    }
    program = std::make_unique<Program>(services);
    ok = StartProgram(*program);
}

// An existing folder is no error, and the path comes back with its slash even when the folder
// could not be made.
std::string BenchWorld::Folder(std::string_view name) const {
    const std::string folder = root + std::string(name) + "/";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

FileTrace BenchWorld::Trace(const std::function<void()>& operation,
                            std::vector<std::string>& faults) {
    // Drops what earlier work left behind, queued scripts included. An operation must therefore
    // call Expect itself, not rely on scripts queued before the trace.
    desk.TakeFaults();
    files.StartRecording();
    operation();
    FileTrace trace = files.StopRecording();
    faults = desk.TakeFaults();
    return trace;
}

bool BenchWorld::StartProgram(Program& started) {
    // The desk answers message boxes without noting a fault, so a question asked at start-up shows
    // up just as a higher count.
    const int messagesBefore = desk.Messages();
    {
        DataFolderLock lock;
        if (!RunStartUpSequence(started, dataDirectory, lock) || started.ended) {
            error = "the program did not open the data set";
            return false;
        }
        // Runs after the start-up sequence has opened the data set, with the lock object still
        // alive; it can end the program too, hence the second look at ended below.
        RunStartUpRecords(started);
    }
    std::vector<std::string> faults = desk.TakeFaults();
    if (started.ended || !faults.empty() || desk.Messages() != messagesBefore) {
        error = "the start-up asked questions" + (faults.empty() ? "" : ": " + faults.front());
        return false;
    }
    return true;
}

}  // namespace pawlodge::bench
