/*
 * Keeps a client's ten account slots in order and moves them between memory and disk. The
 * functions on an AccountFile rely on empty slots carrying number 0 and lying at the low end.
 * StoreAccount and DeleteAccount read the file anew into program.accountFile, change it there and
 * write it back whole, so whatever that field held before is lost. TidyAccountFiles works on local
 * copies and leaves the program's account file alone.
 */
#include "accounts/account_files.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "app/state/program.h"
#include "store/account_records.h"
#include "store/dates.h"
#include "store/record_file.h"

namespace pawlodge {

namespace {

constexpr int kNewestSlot = AccountFile::kSlots - 1;
constexpr std::int64_t kSimilarWithin = 4 * std::int64_t{kSecondsPerDay};

bool Within(std::string_view a, std::string_view b) {
    // Widened to 64 bits before subtracting, as the difference of two 32-bit date values may not
    // fit in 32 bits.
    const std::int64_t apart = std::int64_t{DateValueOf(a)} - DateValueOf(b);
    return std::llabs(apart) < kSimilarWithin;
}

// The person is told why the account was not stored, as for a failed save.
void RefuseUnreadable(Program& program, const std::string& stem) {
    // No write was tried; a failed result is made up by hand so that the message has the form of
    // any other failed save.
    WriteResult refused;
    refused.ok = false;
    refused.path = program.ClientFile(stem, kAccountFileExtension);
    refused.error = "It exists but could not be read, so saving would lose the accounts it holds.";
    program.Message(SaveFailureText(refused), "File Not Saved", MessageButtons::Ok,
                    MessageIcon::Stop);
}

// True when no account number is below the one before it: the bubble sort
// would move nothing.
bool InNumberOrder(const std::array<std::int32_t, AccountFile::kSlots>& numbers) {
    for (std::size_t i = 1; i < numbers.size(); ++i) {
        // Equal neighbours count as ordered, just as SortAccountsByNumber leaves them; the two
        // tests must agree.
        if (numbers[i] < numbers[i - 1]) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The shift runs upward so that each slot is read before it is overwritten. The account must not
// be a reference into file.slots, or the shift would change it before it is copied.
void PutAccount(AccountFile& file, const AccountRecord& account, bool substitute) {
    if (!substitute) {
        for (int i = 0; i < kNewestSlot; ++i) {
            file.slots[i] = std::move(file.slots[i + 1]);
        }
    }
    file.slots[kNewestSlot] = account;
}

bool IsVerySimilar(const AccountRecord& working, const AccountRecord& stored) {
    return Within(working.arrivalDate, stored.arrivalDate) ||
           Within(working.departureDate, stored.departureDate);
}

const AccountRecord* FindSimilarAccount(const AccountFile& file, const AccountRecord& working) {
    const AccountRecord& newest = file.slots[kNewestSlot];
    if (newest.accountNumber == 0 || !IsVerySimilar(working, newest)) {
        return nullptr;
    }
    // Points into the caller's file, so the account it shows changes with the next PutAccount,
    // RemoveAccount or sort.
    return &newest;
}

bool RemoveAccount(AccountFile& file, std::int32_t number) {
    if (number == 0) {
        return false;
    }
    int found = -1;
    for (int s = kNewestSlot; s >= 0; --s) {
        if (file.slots[s].accountNumber == number) {
            found = s;
            break;
        }
    }
    if (found < 0) {
        return false;
    }
    // Runs downward so that no slot is overwritten before it has moved. With 12, 13, 14 in slots 7
    // to 9, removing 13 brings 12 to slot 8 and leaves 14 in place.
    for (int s = found; s > 0; --s) {
        file.slots[s] = std::move(file.slots[s - 1]);
    }
    // Slot 0 has been moved from, or was itself the one removed; either way it has to be made
    // empty.
    file.slots[0] = AccountRecord{};
    return true;
}

bool SortAccountsByNumber(AccountFile& file) {
    // A bubble sort: it keeps equal numbers in their order.
    bool moved = false;
    for (int comparisons = kNewestSlot; comparisons > 0; --comparisons) {
        bool swapped = false;
        for (int i = 0; i < comparisons; ++i) {
            // Strictly less: swapping equal numbers would lose their order, and the passes would
            // no longer end early.
            if (file.slots[i + 1].accountNumber < file.slots[i].accountNumber) {
                std::swap(file.slots[i], file.slots[i + 1]);
                swapped = true;
            }
        }
        if (!swapped) {
            break;
        }
        moved = true;
    }
    return moved;
}

std::int32_t ProposedAccountNumber(const ClientIndex& index) {
    return index.lastAccountNumber + 1;
}

void AdvanceReceiptCounter(ClientIndex& index) {
    // Counts on by one whatever number the account was given.
    index.lastAccountNumber += 1;
}

bool LoadAccounts(Program& program, std::string_view stem) {
    const Loaded<AccountFile> loaded = LoadAccountFile(program.files, program.dataDirectory, stem);
    // Assigned even after a failed read, so the previous client's accounts do not stay in memory.
    program.accountFile = loaded.record;
    return loaded.status != ReadStatus::Failed;
}

bool StoreAccount(Program& program, bool substitute) {
    const std::string stem = program.currentStem;
    if (!LoadAccounts(program, stem)) {
        RefuseUnreadable(program, stem);
        return false;
    }
    // Must come before PutAccount, which copies the account into its slot.
    program.account.savedAt = static_cast<std::int32_t>(program.Now());
    PutAccount(program.accountFile, program.account, substitute);
    return SaveAccountFile(program.files, program.dataDirectory, stem, program.accountFile).ok;
}

bool DeleteAccount(Program& program, std::string_view stem, std::int32_t number) {
    // The result can be passed over: an unreadable file leaves empty slots, so RemoveAccount finds
    // nothing and the function returns before writing.
    LoadAccounts(program, stem);
    if (!RemoveAccount(program.accountFile, number)) {
        return false;
    }
    return SaveAccountFile(program.files, program.dataDirectory, stem, program.accountFile).ok;
}

void TidyAccountFiles(Program& program) {
    const ReadResult read =
        ReadRecordFile(program.files, program.DataFile(kClientIndexFileName), ClientIndex::kSize);
    if (!read.ok()) {
        return;
    }
    const ClientIndex index = DecodeClientIndex(read.bytes);
    const int count = UsedEntryCount(index);
    ReadResult accounts;  // its room is used again from one client to the next
    // Entries are counted from 1, so the last one is at position count itself.
    for (int position = 1; position <= count; ++position) {
        const std::string& stem = index.entries[position].stem;
        // Most files are in order already: their numbers, read straight from
        // the bytes, tell so without decoding the ten accounts.
        ReadClientFileInto(program.files, program.dataDirectory, stem, kAccountFileExtension,
                           AccountFile::kSize, accounts);
        if (!accounts.ok() || InNumberOrder(AccountNumbersOf(accounts.bytes))) {
            continue;
        }
        AccountFile file = DecodeAccountFile(accounts.bytes);
        if (SortAccountsByNumber(file)) {
            SaveAccountFile(program.files, program.dataDirectory, stem, file);
        }
    }
}

void LoadCurrentStay(Program& program, std::string_view stem) {
    // Qualified, and with three arguments: this calls the store function of the same name, not
    // itself.
    program.currentStay =
        pawlodge::LoadCurrentStay(program.files, program.dataDirectory, stem).record;
}

bool SaveCurrentStay(Program& program, std::string_view stem) {
    return pawlodge::SaveCurrentStay(program.files, program.dataDirectory, stem,
                                     program.currentStay)
        .ok;
}

}  // namespace pawlodge
