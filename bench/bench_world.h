#pragma once
// Everything the benchmarks share: a work folder holding the full data set,
// a settings file that starts the program without questions, the services
// (a desk that answers the dialogs, no printer, the real file system, a
// fixed clock, the real name order) and a program started on the data set.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/state/program.h"
#include "bench/bench_desk.h"
#include "bench/data_set_generator.h"
#include "bench/file_trace.h"
#include "ui/disk_file_system.h"
#include "ui/settings.h"

namespace pawlodge::bench {

class NoPrinter : public Printer {
  public:
    bool Setup() override { return true; }
    PrintOutcome Print(const PrintJob&) override { return PrintOutcome::Printed; }
};

struct BenchWorld {
    // Makes `root` (a folder that may exist) and writes the data set into
    // its folder "data"; `ok` tells whether that and the start-up worked.
    BenchWorld(std::string root, const DataSetOptions& options);
    BenchWorld(const BenchWorld&) = delete;
    BenchWorld& operator=(const BenchWorld&) = delete;

    // A folder of the work folder (made when missing), ending with "/".
    std::string Folder(std::string_view name) const;

    // Runs `operation` once while the file system records what it does.
    // The desk's faults of that run go to `faults`.
    FileTrace Trace(const std::function<void()>& operation, std::vector<std::string>& faults);

    // The start-up of the real program: the data set opened, the index read
    // and put in order, the rates and the establishment's records loaded.
    // False, with the reason in `error`, when it asked anything or ended.
    bool StartProgram(Program& started);

    std::string root;           // ends with "/"
    std::string dataDirectory;  // root + "data/"
    std::string settingsPath;
    DataSetOptions options;
    GeneratedDataSet dataSet;
    bool ok = false;
    std::string error;

    BenchDesk desk;
    NoPrinter printer;
    Settings settings;
    DiskFileSystem disk;
    TracingFileSystem files{disk};
    FixedClock clock;
    Random random{1};
    std::unique_ptr<Collator> collator;
    Services services;
    std::unique_ptr<Program> program;  // started on the data set
};

}  // namespace pawlodge::bench
