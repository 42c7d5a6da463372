#pragma once
// A small, complete data set written with the store's codecs, and the robot
// run of a script on it, for the safety tests. Everything is written in the
// form the program itself writes (index sorted, account files in order), so a
// run that saves nothing leaves every byte of the data folder as it was.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/data_folder_lock.h"
#include "store/account_records.h"
#include "store/client_index.h"
#include "store/client_record.h"
#include "store/establishment.h"
#include "store/rate_table.h"
#include "tests/safety/safety_folder.h"
#include "ui/disk_file_system.h"
#include "ui/robot/robot.h"
#include "ui/settings.h"

namespace pawlodge::testing {

struct SafetyClient {
    std::string surname;
    std::string firstName;
    std::string stem;
    std::vector<std::string> cats;
};

inline ClientRecord RecordOf(const SafetyClient& c) {
    ClientRecord r;
    r.surname = c.surname;
    r.firstName = c.firstName;
    r.stem = c.stem;
    r.style = "Mrs";
    r.address[0] = "1 High Street";
    r.mobile = "07700 900123::";
    r.knownRating = 3;
    r.firstRegistered = 1797595200;
    r.lastIn = "01/12/26";
    r.lastOut = "05/12/26";
    for (std::size_t i = 0; i < c.cats.size() && i < r.catName.size(); ++i) {
        r.catName[i] = c.cats[i];
        r.catBreed[i] = "Moggy";
        r.catBirthYear[i] = 2020;
    }
    return r;
}

// Clients listed in surname order, as the sorted index holds them.
inline std::vector<SafetyClient> SafetyClients() {
    return {{"Adams", "Ann", "AdamsAn1", {"Tiddles", "Bob"}},
            {"Brown", "Bill", "BrownBi2", {"Felix"}},
            {"Clark", "Cath", "ClarkCa3", {"Misty", "Smudge", "Tom"}}};
}

// Writes the data set: index, records, one account per client, the rates,
// the establishment and the exchange rate, and the settings naming it.
inline void WriteSafetyDataSet(const SafetyFolder& folder,
                               const std::vector<SafetyClient>& clients = SafetyClients()) {
    DiskFileSystem disk;
    const std::string data = folder.DataDirectory();
    ClientIndex index;
    index.printDialogOption = 0;
    index.lastAccountNumber = 100 + static_cast<int>(clients.size());
    int number = 100;
    for (const SafetyClient& c : clients) {
        ASSERT_TRUE(AppendClientEntry(index, c.surname, c.stem));
        ASSERT_TRUE(SaveClientRecord(disk, data, c.stem, RecordOf(c)).ok);
        AccountFile accounts;
        AccountRecord& a = accounts.slots[AccountFile::kSlots - 1];
        a.accountNumber = ++number;
        a.arrivalDate = "01/12/26";
        a.departureDate = "05/12/26";
        a.totalDays = 5;
        a.boardCharge = 50.0f;
        a.finalBalance = 50.0f;
        ASSERT_TRUE(SaveAccountFile(disk, data, c.stem, accounts).ok);
    }
    ASSERT_TRUE(SaveClientIndex(disk, data, index).ok);

    RateTable rates;
    for (std::size_t i = 0; i < rates.presentRates.size(); ++i) {
        rates.presentRates[i] = 10.0f + 5.0f * static_cast<float>(i);
        rates.previousRates[i] = rates.presentRates[i];
    }
    rates.currency = kCurrencySterling;  // so the exchange rate can be set too
    rates.chargePerDay = 1;
    ASSERT_TRUE(
        disk.WriteFileAtomic(data + std::string(kRateTableFileName), EncodeRateTable(rates)).ok);
    EstablishmentRecord establishment;
    establishment.establishmentName = "Purrfect Stays";
    establishment.managerName = "Jo Manager";
    establishment.addressLine1 = "The Lodge";
    establishment.telephone = "01234 000000";
    establishment.nameOnSheets = "CA2";
    ASSERT_TRUE(disk.WriteFileAtomic(data + std::string(kEstablishmentFileName),
                                     EncodeEstablishmentRecord(establishment))
                    .ok);
    ASSERT_TRUE(disk.WriteFileAtomic(data + std::string(kEstablishmentExtraFileName),
                                     EncodeEstablishmentExtra(EstablishmentExtra{}))
                    .ok);
    ASSERT_TRUE(disk.WriteFileAtomic(data + std::string(kEuroRateFileName),
                                     EncodeEuroRate(EuroRate{62.5f, 1}))
                    .ok);
    // The lock file the program makes at its first start.
    std::ofstream(data + std::string(kDataFolderLockName)).flush();

    Settings settings(folder.File("MEWSTER.INI"));
    settings.Set("CurrentDir", data);
    settings.Set("RemStatus", "0");
}

inline RobotOptions SafetyRobotOptions(const SafetyFolder& folder) {
    RobotOptions options;
    options.settingsPath = folder.File("MEWSTER.INI");
    options.work = folder.Path();
    options.here = folder.Path();
    options.now = ParseRobotTime("2026-12-18 10:00:00");
    options.seed = 7;
    options.errors = nullptr;
    return options;
}

}  // namespace pawlodge::testing
