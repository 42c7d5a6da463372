#include "backup/floppy_backup.h"

#include <cerrno>
#include <cstring>
#include <optional>

#include "app/state/program.h"
#include "backup/backup_drives.h"
#include "backup/backup_ids.h"
#include "backup/backup_texts.h"
#include "backup/data_set_files.h"
#include "backup/folder_copy.h"

namespace pawlodge {

namespace {

using namespace backup_options;

// `what` is "error deleting file: " or "error deleting directory: ".
std::string SystemErrorText(int code, std::string_view what, const std::string& path) {
    const std::string detail = std::string(what) + path;
    return FormatText("Error %i (%s) %s", code, std::strerror(code), detail.c_str());
}

class BadFloppyDialog : public DialogLogic {
  public:
    explicit BadFloppyDialog(std::uint64_t freeBytes) : freeBytes_(freeBytes) {}
    void Open(Form& form) override { form.SetText(bad_floppy::kText, BadFloppyText(freeBytes_)); }
    void Press(Form& form, int id) override {
        form.Close(id == bad_floppy::kNewDisc ? bad_floppy::kNewDisc : kIdCancel);
    }

  private:
    std::uint64_t freeBytes_;
};

// One floppy backup: the disc folder, and the disc now in the drive.
class FloppyRun {
  public:
    FloppyRun(Program& program, Form& form, std::string drive)
        : program_(program),
          form_(form),
          files_(program.files.Unreported()),
          drive_(std::move(drive)),
          target_(WithTrailingSeparator(JoinFolder(drive_, kFloppyBackupFolder))) {}

    bool Run() {
        if (!PrepareDisc()) {
            return false;
        }
        form_.SetText(kProgress, "Copying Files");
        bool first = true;
        for (const auto& group : FloppyFileGroups(program_.clientIndex)) {
            if (!first) {
                form_.SetText(kClientProgress, "Copy Progress");
                program_.desk().PumpMessages();
            }
            first = false;
            for (const std::string& name : group) {
                if (!CopyToDisc(name)) {
                    return false;
                }
            }
        }
        return true;
    }

  private:
    std::uint64_t FreeSpace() const { return files_.FreeSpace(drive_).value_or(0); }

    // Asks for the next disc and makes it ready: tested, erased, with its
    // backup folder. False when the person gave up on a faulty disc or the
    // disc could not be erased.
    bool PrepareDisc() {
        const int disc = ++program_.backupDiscNumber;
        program_.Message(FormatText("Please insert disc number-%d", disc), "Backup Disc Number");
        std::uint64_t freeBytes = FreeSpace();
        while (freeBytes < kUsableFloppyBytes) {
            BadFloppyDialog logic(freeBytes);
            if (RunDialog(program_.desk(), bad_floppy::kId, logic) != bad_floppy::kNewDisc) {
                form_.SetText(kAdvice, "Faulty Disc!  Please insert new disc");
                return false;
            }
            freeBytes = FreeSpace();
        }
        form_.SetText(kProgress, FormatText("Deleting all files on disc %d", disc));
        form_.SetText(kAdvice, FormatText("PawLodge is testing floppy disc Number-%d and deleting "
                                          "all files.\nPlease be patient - this takes time!",
                                          disc));
        form_.SetText(kProgress, "Please be patient while files are being deleted");
        program_.desk().PumpMessages();
        if (!DeleteTree(files_, program_.desk(), drive_, false, true)) {
            return false;
        }
        MakeFolderPath(files_, target_);
        form_.SetText(kAdvice,
                      FormatText("PawLodge is now backingup data-files to disc number-%d", disc));
        return true;
    }

    // Copies one file of the data folder to the disc, asking for a new disc
    // first when this one may not hold it. A missing file is skipped.
    bool CopyToDisc(const std::string& name) {
        const std::string source = program_.DataFile(name);
        if (!files_.FindFile(source)) {
            return true;
        }
        const ReadResult read = files_.ReadFile(source);
        const std::string to = DataPath(target_, name);
        const CopyFailure failure{source, to};
        if (!read.ok()) {
            return Failed(failure);
        }
        const std::uint64_t size = read.bytes.size();
        if (size + size / 2 > FreeSpace() && !PrepareDisc()) {
            return false;
        }
        if (!files_.WriteFileAtomic(to, read.bytes).ok) {
            return Failed(failure);
        }
        return true;
    }

    bool Failed(const CopyFailure& failure) {
        program_.Message(CopyErrorText(failure, program_.dataDirectory, target_), "Copy Error");
        return false;
    }

    Program& program_;
    Form& form_;
    FileSystem& files_;
    std::string drive_;   // the folder of drive A:
    std::string target_;  // its backup folder, with trailing separator
};

}  // namespace

bool DeleteTree(FileSystem& files, Desk& desk, const std::string& folder, bool removeFolder,
                bool reportErrors) {
    auto fail = [&](std::string_view what, const std::string& path) {
        const int code = errno;
        if (reportErrors) {
            desk.ShowMessage(SystemErrorText(code, what, path), "Error", MessageButtons::Ok,
                             MessageIcon::Stop);
        }
        return false;
    };
    // Every file of the folder goes, its dot files too: a disc is erased whole.
    for (const std::string& name : files.ListFiles(folder, "*")) {
        const std::string path = JoinFolder(folder, name);
        errno = 0;
        if (!files.DeleteFile(path)) {
            return fail("error deleting file: ", path);
        }
    }
    for (const std::string& name : files.ListFolders(folder)) {
        if (!DeleteTree(files, desk, JoinFolder(folder, name), true, reportErrors)) {
            return false;
        }
    }
    if (removeFolder && ComparableFolder(folder) != "/") {
        errno = 0;
        if (!files.RemoveFolder(folder)) {
            return fail("error deleting directory: ", folder);
        }
    }
    return true;
}

std::string BadFloppyText(std::uint64_t freeBytes) {
    return FormatText(
        "Your floppy disc seems to have surface errors. It should have 1.44 MB of free space but "
        "only has %.3f MB.  You can not use this disc so please insert a new Floppy Disc!",
        static_cast<double>(freeBytes) / 1000000.0);
}

bool RunFloppyBackup(Program& program, Form& form) {
    const std::string home = HomeFolder();
    const std::optional<std::string> drive = DriveFolder(program.settings(), 'A', home);
    if (!drive) {
        program.Message(DriveNotSetUpText('A', program.settings().Path()), "Drive Error");
        return false;
    }
    if (!MayEraseAsFloppyOnDisk(*drive, home, program.dataDirectory)) {
        program.Message(FormatText("Drive A: is the folder %s, which is not a floppy disc and "
                                   "must not be erased.\nAdd a line A=<folder> under [Drives] "
                                   "in %s",
                                   drive->c_str(), program.settings().Path().c_str()),
                        "Drive Error", MessageButtons::Ok, MessageIcon::Exclamation);
        return false;
    }
    FloppyRun run(program, form, *drive);
    return run.Run();
}

}  // namespace pawlodge
