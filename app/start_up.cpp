#include "app/start_up.h"

#include <cstdio>
#include <string>

#include "app/data_folder_lock.h"
#include "app/directory_setup.h"
#include "app/folder_entry.h"
#include "app/picture_rotation.h"
#include "app/shell_messages.h"
#include "app/shell_settings.h"
#include "app/state/program.h"
#include "store/client_index.h"

namespace pawlodge {

namespace {

void End(Program& program, std::string_view text, std::string_view caption) {
    program.Message(text, caption);
    program.ended = true;
}

constexpr std::string_view kDamagedIndexCaption = "Damaged Index";

std::string DamagedIndexText(const std::string& path, int entries) {
    char text[512];
    std::snprintf(text, sizeof text, "The client index %s is damaged: %d entries could be read.",
                  path.c_str(), entries);
    return text;
}

// The entries of an index whose count cannot be right: the slots from 1 on,
// up to the first that names no client's files.
int ReadableEntries(const ClientIndex& index) {
    int entries = 0;
    while (entries < ClientIndex::kCapacity &&
           IsSafeStem(index.entries[static_cast<std::size_t>(entries) + 1].stem)) {
        ++entries;
    }
    return entries;
}

// A stored count outside 0..599 (the past index may hold -1 for none) tells
// of a damaged file. The person hears of it before the index is written
// again, and the index keeps the entries that could be read.
bool RepairCount(Program& program, ClientIndex& index, std::string_view name,
                 std::int32_t storedCount, bool past) {
    if (storedCount >= (past ? -1 : 0) && storedCount <= ClientIndex::kCapacity) {
        return false;
    }
    const std::string path = program.DataFile(name);
    index.count = ReadableEntries(index);
    program.Message(DamagedIndexText(path, index.count), kDamagedIndexCaption, MessageButtons::Ok,
                    MessageIcon::Exclamation);
    return true;
}

// The past index is not kept in memory; a damaged one is told of and written
// back with the entries that could be read.
void CheckPastClientIndex(Program& program) {
    const ReadResult read =
        program.files.ReadFile(program.DataFile(kPastClientIndexFileName), ClientIndex::kSize);
    if (!read.ok()) {
        return;
    }
    PastClientIndex past = DecodeClientIndex(read.bytes);
    if (RepairCount(program, past, kPastClientIndexFileName, StoredIndexCount(read.bytes), true)) {
        SavePastClientIndex(program.files, program.dataDirectory, past, program.collator());
    }
}

// The index is read, checked and put in order; nothing is written before the
// checks have passed, except the new empty index of a folder that had none.
bool OpenClientIndex(Program& program, DataFolderLock& lock) {
    ClientIndexLoad load = LoadClientIndex(program.files, program.dataDirectory);
    if (load.status == ReadStatus::Failed) {
        // Saving now would put an empty index over every client of the data set.
        End(program, IndexNotReadableText(program.DataFile(kClientIndexFileName)),
            kIndexNotReadableCaption);
        return false;
    }
    program.clientIndex = std::move(load.index);
    program.printing.printDialogMode = program.clientIndex.printDialogOption;
    if (!IsCompatibleFormatStamp(program.clientIndex.formatStamp)) {
        End(program, kDataNotCompatibleText, kDataNotCompatibleCaption);
        return false;
    }
    // A folder used for the first time gets its lock file only now, so a
    // refused folder is left exactly as it was.
    if (!lock.Held() && lock.Acquire(program.dataDirectory) == LockStatus::HeldElsewhere) {
        End(program, AlreadyRunningText(program.dataDirectory), kAlreadyRunningCaption);
        return false;
    }
    RemoveStaleTemporaries(program.dataDirectory);
    if (load.status == ReadStatus::Ok) {
        RepairCount(program, program.clientIndex, kClientIndexFileName, load.storedCount, false);
    }
    CheckPastClientIndex(program);
    SortAndSaveClientIndex(program.files, program.dataDirectory, program.clientIndex,
                           program.collator());
    return true;
}

}  // namespace

bool IsCompatibleFormatStamp(std::int32_t formatStamp) {
    return formatStamp == 0 || formatStamp == kCurrentFormatStamp;
}

std::tm LocalTimeOf(std::int64_t time) {
    const auto t = static_cast<std::time_t>(time);
    std::tm local{};
    ::localtime_r(&t, &local);
    return local;
}

bool RunStartUpSequence(Program& program, std::string_view currentDir, DataFolderLock& lock) {
    Settings& settings = program.settings();
    const bool setUp = currentDir.empty() || program.options.forceDirectorySetup;
    const std::string dataDirectory = WithTrailingSeparator(currentDir);

    // Before anything is written: a second program on the same data set would
    // overwrite the first one's changes with its own old copies.
    if (!setUp && lock.Acquire(dataDirectory, false) == LockStatus::HeldElsewhere) {
        End(program, AlreadyRunningText(dataDirectory), kAlreadyRunningCaption);
        return false;
    }

    settings.Set(kProgDirKey, WorkingFolder());
    const std::tm now = LocalTimeOf(program.Now());
    program.picture = RotatePictureAtStartUp(settings, now);
    program.currentYear = now.tm_year + 1900;

    if (setUp) {
        RunDirectorySetup(program);
        return false;
    }
    program.dataDirectory = dataDirectory;

    program.digitalClock = IsDigitalClockSetting(settings.Get(kClockTypeKey));
    program.pictureNoteIndicator = IsIndicatorShownSetting(settings.Get(kPictureNotesKey));
    program.backupReminders = AreRemindersOnSetting(settings.Get(kReminderKey));

    return OpenClientIndex(program, lock);
}

}  // namespace pawlodge
