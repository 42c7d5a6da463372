// pawlodge-demo-data: writes the demonstration cattery and a settings file of
// its own, so the program can be tried without touching anyone's real data.
//
//   pawlodge-demo-data FOLDER [--today YYYY-MM-DD]
//
// FOLDER/data/        the data set (the folder must be new or empty)
// FOLDER/MEWSTER.INI  the settings: data folder, PDF folder, backup drive E
// FOLDER/Printouts/   where printouts go when there is no printer
// FOLDER/usb/         drive E: for trying a backup
//
// Start the program on it with PAWLODGE_INI=FOLDER/MEWSTER.INI.
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "backup/backup_ids.h"
#include "demo/demo_data_set.h"
#include "store/data_folder.h"
#include "ui/clock.h"
#include "ui/collator.h"
#include "ui/disk_file_system.h"
#include "ui/printer.h"
#include "ui/settings.h"

namespace {

namespace fs = std::filesystem;
using namespace pawlodge;

int Usage() {
    std::fprintf(stderr, "usage: pawlodge-demo-data FOLDER [--today YYYY-MM-DD]\n");
    return 2;
}

// "YYYY-MM-DD" as the DateValue of that day; 0 when it is not such a date.
DateValue ParseDay(std::string_view text) {
    int year = 0;
    int month = 0;
    int day = 0;
    char tail = '\0';
    if (std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &tail) != 3 ||
        year < 2000 || year > 2037 || month < 1 || month > 12 || day < 1 ||
        day > MonthLength(month, year)) {
        return 0;
    }
    char date[16];
    std::snprintf(date, sizeof date, "%02d/%02d/%02d", day, month, year % 100);
    return DateValueOf(date);
}

bool MakeFolders(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder)) {
        std::fprintf(stderr, "pawlodge-demo-data: cannot make %s: %s\n", folder.c_str(),
                     error.message().c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        return Usage();
    }
    SystemClock clock;
    DateValue today = demo::DayOf(clock.Now());
    if (argc == 4) {
        if (std::string_view(argv[2]) != "--today" || (today = ParseDay(argv[3])) == 0) {
            return Usage();
        }
    }

    std::error_code error;
    const fs::path folder = fs::absolute(argv[1], error).lexically_normal();
    const fs::path data = folder / "data";
    if (error) {
        return Usage();
    }
    // Never mixed into an existing data set: the folder is new or empty.
    if (fs::exists(data, error) && !fs::is_empty(data, error)) {
        std::fprintf(stderr, "pawlodge-demo-data: %s already holds files; remove it first\n",
                     data.c_str());
        return 1;
    }
    if (!MakeFolders(data) || !MakeFolders(folder / "Printouts") || !MakeFolders(folder / "usb")) {
        return 1;
    }
    const std::string dataDirectory = WithTrailingSeparator(data.string());
    if (dataDirectory.size() > kDataDirectoryLimit) {
        std::fprintf(stderr,
                     "pawlodge-demo-data: the data folder %s is longer than %zu characters\n",
                     dataDirectory.c_str(), kDataDirectoryLimit);
        return 1;
    }

    DiskFileSystem files;
    const auto collator = MakeNameCollator();
    const demo::DemoDataSet written =
        demo::WriteDemoDataSet(files, dataDirectory, *collator, today);
    if (!written.ok) {
        std::fprintf(stderr, "pawlodge-demo-data: %s\n", written.error.c_str());
        return 1;
    }

    Settings settings((folder / "MEWSTER.INI").string());
    // Backed up the day before, so no reminder greets the demonstration.
    const bool saved =
        settings.Set("CurrentDir", dataDirectory) &&
        settings.Set("LastBkDate", std::to_string(today - kSecondsPerDay)) &&
        settings.Set("RemStatus", "1") &&
        settings.Set(kPdfFolderKey, (folder / "Printouts").string(), kPrintingSection) &&
        settings.Set("E", (folder / "usb").string(), kDrivesSection);
    if (!saved) {
        std::fprintf(stderr, "pawlodge-demo-data: cannot write %s\n", settings.Path().c_str());
        return 1;
    }
    std::printf("The Willow Cattery: %d clients, %d past client(s), %d accounts (last number %d)\n",
                written.clients, written.pastClients, written.accounts, written.lastAccountNumber);
    std::printf("  data set:  %s\n  settings:  %s\n", dataDirectory.c_str(),
                settings.Path().c_str());
    return 0;
}
