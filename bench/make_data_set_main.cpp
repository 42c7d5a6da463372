// pawlodge-make-data-set: writes the made-up full data set into a folder,
// for timing the program, for demonstrations and for trying it out.
//
//   pawlodge-make-data-set FOLDER [--clients N] [--today now|SECONDS] [--seed N]

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

#include "bench/data_set_generator.h"
#include "store/data_folder.h"
#include "ui/collator.h"
#include "ui/disk_file_system.h"

namespace {

// Status 2 marks a command line that could not be understood; main returns 1 when the folder or
// the data set cannot be written.
int Usage() {
    std::fprintf(stderr,
                 "usage: pawlodge-make-data-set FOLDER [--clients N] [--today now|SECONDS] "
                 "[--seed N]\n");
    return 2;
}

// The whole text must be a decimal number: "12x" fails because end stops at the x, and an empty
// text fails because nothing was converted.
bool ReadNumber(const char* text, long long& value) {
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    using namespace pawlodge;
    DataSetOptions options;
    std::string folder;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        long long number = 0;
        // An option whose value is missing or malformed fails this test and the ones after it and
        // ends in Usage(), because the folder branch takes nothing that starts with a dash.
        if (i + 1 < argc && arg == "--clients" && ReadNumber(argv[i + 1], number)) {
            options.clients = static_cast<int>(number);
            // Steps over the value so the loop does not take it for the folder.
            ++i;
        } else if (i + 1 < argc && arg == "--seed" && ReadNumber(argv[i + 1], number)) {
            options.seed = static_cast<std::uint32_t>(number);
            ++i;
        } else if (i + 1 < argc && arg == "--today") {
            if (std::string_view(argv[i + 1]) == "now") {
                options.today = static_cast<std::int64_t>(std::time(nullptr));
            } else if (ReadNumber(argv[i + 1], number)) {
                options.today = number;
            } else {
                return Usage();
            }
            ++i;
        } else if (folder.empty() && !arg.starts_with("-")) {
            // Only one plain argument is taken; a second one finds folder filled and ends in
            // Usage().
            folder = arg;
        } else {
            return Usage();
        }
    }
    if (folder.empty()) {
        return Usage();
    }
    std::error_code error;
    // A folder that already exists is no error here, so a data set can be written into an existing
    // one.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "cannot make %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    DiskFileSystem files;
    const auto collator = MakeNameCollator();
    const GeneratedDataSet made =
        GenerateDataSet(files, WithTrailingSeparator(folder), *collator, options);
    if (!made.ok) {
        std::fprintf(stderr, "cannot write the data set: %s\n", made.error.c_str());
        return 1;
    }
    std::printf("%s: %d clients, %d cats (%d names), %zu files, %llu bytes\n", folder.c_str(),
                made.index.count, made.catNames, made.distinctCatNames, made.fileNames.size(),
                static_cast<unsigned long long>(made.totalBytes));
    return 0;
}
