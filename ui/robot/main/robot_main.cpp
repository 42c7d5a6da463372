// pawlodge-robot: runs a script against the program with a scripted desk and
// printer. Exit status 0 passed, 1 failed, 2 a syntax or usage error.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ui/cp1252.h"
#include "ui/robot/robot.h"

#if defined(PAWLODGE_ROBOT_PDF)
#include <QGuiApplication>

#include "ui/qt/pdf_output.h"
#include "ui/qt/resource_paths.h"
#endif

namespace {

constexpr const char* kUsage =
    "usage: pawlodge-robot [--now \"YYYY-MM-DD HH:MM:SS\"] [--seed N] [--transcript FILE]\n"
    "                      [--pdf DIR] [--dpi N] SCRIPT\n";

// Returns the exit status so that main can tell the error and leave in one statement. It writes to
// the error stream, apart from a transcript on standard output.
int UsageError(const std::string& message) {
    std::cerr << "pawlodge-robot: " << message << "\n" << kUsage;
    return 2;
}

// Accepts decimal digits only, with no sign, space or unit; leading zeros are allowed, so "007"
// gives 7. Anything else, or a value outside least to most, gives nullopt.
std::optional<long long> WholeNumber(std::string_view text, long long least, long long most) {
    if (text.empty()) {
        return std::nullopt;
    }
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        // Testing after every digit stops a long string before the value can overflow. This relies
        // on most being far below the limit of long long.
        if (value > most) {
            return std::nullopt;
        }
    }
    if (value < least) {
        return std::nullopt;
    }
    return value;
}

#if defined(PAWLODGE_ROBOT_PDF)
// "NNN <title>.pdf": the title as UTF-8, without what a file name cannot hold.
std::string PdfName(const std::string& title, int number) {
    std::string name = std::to_string(number);
    // Pads to three digits: 7 becomes "007", while 1234 stays as it is. The size test keeps the
    // unsigned subtraction from wrapping for longer numbers.
    name.insert(0, name.size() < 3 ? 3 - name.size() : 0, '0');
    std::string safe = pawlodge::Cp1252ToUtf8(title);
    // Replacing single bytes cannot damage a multi-byte character, because UTF-8 uses only bytes
    // of 0x80 and above in those. "a/b" becomes "a_b".
    for (char& c : safe) {
        if (c == '/' || c == '\0') {
            c = '_';
        }
    }
    if (safe == "." || safe == "..") {
        safe = "_";
    }
    return name + " " + safe + ".pdf";
}
#endif

}  // namespace

int main(int argc, char** argv) {
    pawlodge::RobotOptions options;
    std::string transcriptPath;
    std::string pdfFolder;
    std::string script;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--now" || arg == "--seed" || arg == "--transcript" || arg == "--pdf" ||
            arg == "--dpi") {
            if (!hasValue) {
                return UsageError(std::string(arg) + " needs a value");
            }
            // Taking the value advances i, so the loop does not see it as an argument, and a value
            // that begins with "--" is accepted as it stands.
            const std::string value = argv[++i];
            if (arg == "--now") {
                options.now = pawlodge::ParseRobotTime(value);
                if (!options.now) {
                    return UsageError("--now \"" + value + "\" is not YYYY-MM-DD HH:MM:SS");
                }
            } else if (arg == "--seed") {
                // The upper bound is the largest 32-bit unsigned value, so the cast below loses
                // nothing.
                const auto seed = WholeNumber(value, 0, 4294967295LL);
                if (!seed) {
                    return UsageError("--seed " + value + " is not a number from 0 to 4294967295");
                }
                options.seed = static_cast<std::uint32_t>(*seed);
            } else if (arg == "--dpi") {
                const auto dpi = WholeNumber(value, 1, 100000);
                if (!dpi) {
                    return UsageError("--dpi " + value + " is not a positive number");
                }
                options.dpi = static_cast<int>(*dpi);
            } else if (arg == "--transcript") {
                transcriptPath = value;
            } else {
                // Only --pdf is left of the five options at this point.
                pdfFolder = value;
            }
        } else if (arg.starts_with("--") || !script.empty()) {
            // Reached by an unknown option and by a second script name alike.
            return UsageError("unexpected argument " + std::string(arg));
        } else {
            script = std::string(arg);
        }
    }
    if (script.empty()) {
        return UsageError("no script");
    }

    // Declared at this level because options keeps a pointer to it, which must stay valid until
    // the run has ended.
    std::ofstream transcriptFile;
    if (!transcriptPath.empty()) {
        // Binary mode keeps line ends as written. An existing file is emptied here, before the
        // script has even been read.
        transcriptFile.open(transcriptPath, std::ios::binary | std::ios::trunc);
        if (!transcriptFile) {
            return UsageError("cannot write the transcript " + transcriptPath);
        }
        options.transcript = &transcriptFile;
    } else {
        options.transcript = &std::cout;
    }

    // Stands outside the Qt section because the exit status below reads it in both builds.
    bool pdfFailed = false;
#if defined(PAWLODGE_ROBOT_PDF)
    // Lives to the end of main, so the application object exists whenever a job is rendered.
    std::unique_ptr<QGuiApplication> qt;
    if (!pdfFolder.empty()) {
        std::error_code error;
        // The error code overload reports instead of throwing. What counts is whether the folder
        // exists afterwards, so one that was there before is fine.
        std::filesystem::create_directories(pdfFolder, error);
        if (!std::filesystem::is_directory(pdfFolder)) {
            return UsageError("cannot make the folder " + pdfFolder);
        }
        // Must come before the QGuiApplication, which picks its platform when constructed.
        // "offscreen" needs no display, and a platform already set in the environment is kept.
        if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        }
        // The page faces resolve to the program's own font substitutes.
        pawlodge::UseBundledFontConfig();
        // QGuiApplication keeps a reference to the count, so it must outlive the object. A count
        // of 1 shows Qt the program name only and hides the robot's own options.
        static int qtArgc = 1;
        qt = std::make_unique<QGuiApplication>(qtArgc, argv);
        // Captures main's locals by reference, which holds because the run below ends before they
        // do. A file that cannot be written is noted and the script goes on.
        options.onPrinted = [&](const pawlodge::PrintJob& job, int number) {
            const std::string path = pdfFolder + "/" + PdfName(job.title, number);
            if (!pawlodge::RenderJobToPdf(job, path, options.dpi)) {
                std::cerr << "pawlodge-robot: could not write " << path << "\n";
                pdfFailed = true;
            }
        };
    }
#else
    if (!pdfFolder.empty()) {
        return UsageError("--pdf needs the Qt build (PAWLODGE_WITH_QT)");
    }
#endif

    const pawlodge::RobotResult result = pawlodge::RunRobotScriptFile(script, options);
    // A failed PDF turns a passed run into 1 but never hides a worse status: 0 becomes 1, while 1
    // and 2 stay.
    if (result.exitStatus == 0 && pdfFailed) {
        return 1;
    }
    return result.exitStatus;
}
