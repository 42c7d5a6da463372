/*
 * Loads the rates, establishment and euro records into the Program and sets the values that depend
 * on them. RunStartUpRecords and ReloadDataSetRecords share LoadRecords and DeriveRunValues; the
 * first adds the establishment dialog, the warnings and the backup alert, while the second shows
 * no messages of its own. Loading has to come first, since the colours, the manager text size, the
 * need for a euro rate and the standard-extra flag are all worked out from the loaded records.
 */
#include "accounts/startup_records.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "accounts/account_files.h"
#include "accounts/account_settings_dialogs.h"
#include "accounts/establishment_dialog.h"
#include "accounts/local_time_text.h"
#include "app/state/program.h"
#include "printing/colour_options.h"

namespace pawlodge {

namespace {

constexpr std::int64_t kBackupAlertAge = 2592000;  // 30 days, in seconds

// A calendar time as the settings file holds it ("%ld"); 0 when absent.
std::int64_t TimeSetting(const Settings& settings, std::string_view key) {
    const std::string value = settings.Get(key);
    // strtoll gives 0 for empty or non-numeric text, which BackupAlert takes as never backed up.
    return std::strtoll(value.c_str(), nullptr, 10);
}

// "1" or absent: on; any other value: off.
bool RemindersOn(const Settings& settings) {
    const std::string value = settings.Get("RemStatus");
    return value.empty() || value == "1";
}

// Each record is assigned even when its load failed, so nothing from an earlier data set stays
// behind; the two flags tell the caller which files were readable.
void LoadRecords(Program& program, bool& ratesFound, bool& establishmentFound) {
    const Loaded<RateTable> rates = LoadRateTable(program.files, program.dataDirectory);
    program.rates = rates.record;
    ratesFound = rates.ok();
    program.establishmentExtra =
        LoadEstablishmentExtra(program.files, program.dataDirectory).record;
    const Loaded<EstablishmentRecord> establishment =
        LoadEstablishmentRecord(program.files, program.dataDirectory);
    program.establishment = establishment.record;
    establishmentFound = establishment.ok();
}

void DeriveRunValues(Program& program) {
    ApplyColourSettings(program.printing, program.establishment.colourSheets,
                        program.establishmentExtra.nameColourIndex);
    // A size of 0 leaves managerTextSize as it was.
    if (const int size = ManagerTextSizeIn(program.establishment.nameOnSheets); size != 0) {
        program.managerTextSize = size;
    }
}

void LoadEuroRate(Program& program) {
    // The euro rate is loaded for sterling data sets alone, so the others are not warned that it
    // is missing.
    if (program.rates.currency != kCurrencySterling) {
        return;
    }
    const Loaded<EuroRate> rate = LoadEuroRate(program.files, program.dataDirectory);
    if (!rate.ok()) {
        program.Message(kEurosNotSetText, kEurosNotSetCaption);
        return;
    }
    program.euroRate = rate.record;
}

void BackupAlert(Program& program) {
    Settings& settings = program.settings();
    const std::int64_t lastBackup = TimeSetting(settings, "LastBkDate");
    const std::int64_t now = program.Now();
    // An age of exactly 2592000 seconds is still quiet; one second more raises the alert. With no
    // backup recorded, lastBackup is 0 and the age is the whole of `now`, far beyond the limit.
    if (!RemindersOn(settings) || now - lastBackup <= kBackupAlertAge) {
        return;
    }
    const std::string text =
        lastBackup == 0 ? std::string(kNeverBackedUpText)
                        : std::string(kNotBackedUpSinceText) + ShortTimeOnDateText(lastBackup);
    program.Message(text, kBackupAlertCaption, MessageButtons::Ok, MessageIcon::Exclamation);
    settings.Set("LastWarn", std::to_string(now));
}

}  // namespace

void RunStartUpRecords(Program& program) {
    bool ratesFound = false;
    bool establishmentFound = false;
    LoadRecords(program, ratesFound, establishmentFound);
    // The dialog comes before DeriveRunValues so that the colours and text size are taken from the
    // establishment record as it stands afterwards.
    if (!establishmentFound || program.options.forceEstablishmentDetails) {
        RunEstablishmentDialog(program);
        if (program.ended) {
            return;
        }
    }
    DeriveRunValues(program);
    if (!ratesFound) {
        program.Message(kNoRatesText, kNoRatesCaption, MessageButtons::Ok,
                        MessageIcon::Exclamation);
    }
    LoadEuroRate(program);
    BackupAlert(program);
    program.standardExtraCharged = StandardExtraDefined(program.rates);
}

void ReloadDataSetRecords(Program& program) {
    bool ratesFound = false;
    bool establishmentFound = false;
    LoadRecords(program, ratesFound, establishmentFound);
    DeriveRunValues(program);
    // Unlike the start-up path, this always assigns euroRate: a data set in another currency gets
    // an empty rate instead of keeping the one from before the reload.
    program.euroRate = program.rates.currency == kCurrencySterling
                           ? LoadEuroRate(program.files, program.dataDirectory).record
                           : EuroRate{};
    program.standardExtraCharged = StandardExtraDefined(program.rates);
}

void RunExitTidy(Program& program) {
    TidyAccountFiles(program);
}

}  // namespace pawlodge
