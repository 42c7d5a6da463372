// The shutdown tidy of the account files: every active client's account file
// read and, when its accounts are out of number order, sorted and written.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "accounts/account_files.h"
#include "bench/bench_cases.h"
#include "store/account_records.h"
#include "store/data_folder.h"

namespace pawlodge::bench {

namespace {

using AccountImages = std::vector<std::pair<std::string, std::string>>;  // path, bytes

// Puts the files back as they were before the tidy, without the cost of an
// atomic write: this is not timed.
void PutBack(const AccountImages& images) {
    for (const auto& [path, bytes] : images) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd >= 0) {
            const ssize_t written = ::write(fd, bytes.data(), bytes.size());
            static_cast<void>(written);
            ::close(fd);
        }
    }
}

}  // namespace

void AddAccountCases(CaseList& cases) {
    BenchWorld& world = cases.World();
    Program& program = *world.program;

    // The files as the data set has them (a few with numbers typed out of
    // turn), and every file with its accounts in reverse order.
    auto asGenerated = std::make_shared<AccountImages>();
    auto reversed = std::make_shared<AccountImages>();
    for (int p = 1; p <= world.dataSet.index.count; ++p) {
        const std::string& stem = world.dataSet.index.entries[static_cast<std::size_t>(p)].stem;
        const std::string path = ClientPath(world.dataDirectory, stem, kAccountFileExtension);
        const Loaded<AccountFile> loaded = LoadAccountFile(world.disk, world.dataDirectory, stem);
        if (!loaded.ok()) {
            continue;
        }
        AccountFile file = loaded.record;
        if (SortAccountsByNumber(file)) {
            asGenerated->emplace_back(path, EncodeAccountFile(loaded.record));
        }
        std::reverse(file.slots.begin(), file.slots.end());
        reversed->emplace_back(path, EncodeAccountFile(file));
    }

    auto tidy = [&program] { TidyAccountFiles(program); };
    cases.AddTraced("Shutdown tidy: " + std::to_string(asGenerated->size()) + " files out of order",
                    CaseKind::Writing, tidy, [asGenerated] { PutBack(*asGenerated); });
    cases.AddTraced("Shutdown tidy: every file out of order", CaseKind::Writing, tidy,
                    [reversed] { PutBack(*reversed); });
    cases.AddTraced("Shutdown tidy: every file in order", CaseKind::ReadOnly, tidy);
}

}  // namespace pawlodge::bench
