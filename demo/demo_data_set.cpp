/*
 * Turns the owners, stays and rates of the demonstration cattery into a filled data folder, with
 * every date worked out from the one day passed in. WriteDemoDataSet saves the general files,
 * gives all stays their account numbers in one run, then builds each client's record, priced
 * accounts and other files, and saves the two indexes last. Numbering has to come first because an
 * account is priced and written with its number in it. All writes report to one DemoDataSet
 * through Writer: a failed write is remembered and the work goes on, while a repeated stem or a
 * full index ends it at once.
 */
#include "demo/demo_data_set.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "accounts/account_calculation.h"
#include "accounts/account_files.h"
#include "clients/client_stem.h"
#include "clients/notes_book.h"
#include "demo/demo_cattery.h"
#include "store/account_records.h"
#include "store/auto_memo.h"
#include "store/client_index.h"
#include "store/client_record.h"
#include "store/departed_cats.h"
#include "store/establishment.h"
#include "store/rate_table.h"
#include "store/record_file.h"

namespace pawlodge::demo {

namespace {

// 365 days of 86400 seconds; leap days are not counted.
constexpr std::int64_t kSecondsPerYear = 31536000;

// A negative count moves forward: -2 gives the day two days later. The product is formed in 64
// bits, so a long span cannot overflow an int on the way.
DateValue DaysBefore(DateValue today, int days) {
    return static_cast<DateValue>(today - static_cast<std::int64_t>(days) * kSecondsPerDay);
}

// The first day of the month `monthsAgo` months before the month of `today`,
// as a vaccination date is kept.
DateValue MonthStart(DateValue today, int monthsAgo) {
    const DateParts parts = SplitTextDate(TextDateOf(today));
    // Counting in whole months lets the subtraction cross a year end. Five months before March
    // 2024: 2024 * 12 + 2 - 5 = 24285, whose remainder by 12 is 9, so month 10, and whose quotient
    // is 2023, giving "01/10/23".
    const int months = (2000 + parts.year) * 12 + (parts.month - 1) - monthsAgo;
    char text[16];
    std::snprintf(text, sizeof text, "01/%02d/%02d", months % 12 + 1, (months / 12) % 100);
    return DateValueOf(text);
}

// As the client form makes it, with the digits fixed so that the data set is
// the same every time: five letters of the surname, the first name, cut to eight.
std::string DemoStem(const DemoOwner& owner) {
    // A surname shorter than five letters is taken whole, so more of the first name fits in.
    std::string stem = FileSafeStemText(owner.surname.substr(0, 5) + owner.firstName);
    // This step only lengthens and the next only cuts. If the text so far is "LeeJo" it becomes
    // "LeeJo111"; "AbbotMargaret" passes unchanged here and is then cut to "AbbotMar". Nothing
    // here makes the result unique; WriteDemoDataSet checks that.
    stem.resize(std::max(stem.size(), kStemLength), '1');
    stem.resize(kStemLength);
    return stem;
}

struct StayDates {
    DateValue arrival = 0;
    DateValue departure = 0;
};

StayDates DatesOf(DateValue today, const DemoStay& stay) {
    const DateValue arrival = DaysBefore(today, stay.arrivalDaysAgo);
    // The arrival day is itself day one, hence the minus one. A stay of 4 days that began 10 days
    // ago ends 7 days ago, and a stay of 1 day arrives and departs on the same date.
    return {arrival, DaysBefore(arrival, -(stay.days - 1))};
}

// With catsAway = 5 (bits 0 and 2) the cats in slots 0 and 2 are away and slot 1 stays. An empty
// slot also counts as staying, so callers must check for themselves that there is a cat in it.
bool CatStays(const DemoStay& stay, int slot) {
    return (stay.catsAway & (1u << slot)) == 0;
}

// The accounts of every client, active and past, numbered in the order they
// were issued: on the day each stay ended.
struct IssuedAccount {
    DateValue issued = 0;
    bool past = false;
    // Position in the active or the past list, as the flag above tells; the next field is the
    // position within that owner's accounts.
    std::size_t owner = 0;
    std::size_t stay = 0;
};

std::vector<IssuedAccount> AccountsInOrder(DateValue today, const std::vector<DemoOwner>& active,
                                           const std::vector<DemoOwner>& past) {
    std::vector<IssuedAccount> issued;
    for (const bool isPast : {false, true}) {
        const auto& owners = isPast ? past : active;
        for (std::size_t o = 0; o < owners.size(); ++o) {
            for (std::size_t s = 0; s < owners[o].accounts.size(); ++s) {
                issued.push_back({DatesOf(today, owners[o].accounts[s]).departure, isPast, o, s});
            }
        }
    }
    // Stays that end on the same day keep the order in which they were collected: active owners
    // before past ones, then list order. An unstable sort could number such ties differently from
    // one library to another.
    std::stable_sort(issued.begin(), issued.end(),
                     [](const auto& a, const auto& b) { return a.issued < b.issued; });
    return issued;
}

// Fills in what does not depend on stays. The last and current visit dates are left for
// WriteClient to set.
ClientRecord RecordOf(const DemoOwner& owner, const std::string& stem, DateValue today) {
    ClientRecord r;
    r.stem = stem;
    r.style = owner.style;
    r.firstName = owner.firstName;
    r.surname = owner.surname;
    r.address = owner.address;
    r.telephone = owner.telephone;
    r.mobile = owner.mobile + "::";
    r.email = owner.email;
    r.vet = owner.vet;
    // The position in the list becomes the slot number, which is also the bit number in a stay's
    // catsAway, so reordering an owner's cats changes who stayed at home. Cats beyond kCatSlots
    // are left out.
    for (std::size_t i = 0; i < owner.cats.size() && i < kCatSlots; ++i) {
        const DemoCat& cat = owner.cats[i];
        CatEntry entry;
        entry.catName = cat.name;
        entry.catBreed = cat.breed;
        entry.catColour = cat.colour;
        entry.catBirthYear = cat.birthYear;
        entry.catSex = cat.sex;
        entry.catChipped = cat.chipped;
        entry.catInsured = cat.insured;
        entry.catLastVac =
            cat.vaccinatedMonthsAgo < 0 ? 0 : MonthStart(today, cat.vaccinatedMonthsAgo);
        SetCatEntry(r, static_cast<int>(i), entry);
    }
    r.notes = owner.notes;
    // Only the first food group is filled. The owner's lists hold three entries each, so
    // kFoodsPerGroup must not exceed three.
    for (int i = 0; i < kFoodsPerGroup; ++i) {
        r.favouriteFoods[0][i] = owner.likes[i];
        r.forbiddenFoods[0][i] = owner.dislikes[i];
    }
    r.knownRating = owner.knownRating;
    r.firstRegistered = DaysBefore(today, owner.registeredDaysAgo);
    return r;
}

// Hands the stay to CalculateAccount as text inputs and lets it work out the figures, so no total
// is kept in the demonstration data.
AccountRecord PricedAccount(const ClientRecord& client, const DemoStay& stay,
                            const StayDates& dates, int number, const RateTable& rates,
                            const EuroRate& euroRate) {
    AccountInputs in;
    for (int i = 0; i < AccountRecord::kCats; ++i) {
        in.catNames[i] = client.catName[i];
        // The name is tested too, because an unused slot has no bit set in catsAway and would
        // otherwise be ticked.
        in.catTicked[i] = !client.catName[i].empty() && CatStays(stay, i);
    }
    in.arrivalDate = TextDateOf(dates.arrival);
    in.departureDate = TextDateOf(dates.departure);
    in.extrasText = stay.extrasText;
    in.extrasAmount = stay.extrasAmount;
    in.discountText = stay.discountText;
    in.discountPercent = stay.discountPercent;
    in.creditText = stay.creditText;
    in.creditAmount = stay.creditAmount;
    in.receiptNumber = std::to_string(number);
    AccountRecord account;
    CalculateAccount(in, rates, euroRate, account);
    // The same day that AccountsInOrder sorts by, so save dates and account numbers rise together.
    account.savedAt = dates.departure;
    return account;
}

// The stay of the arrival sheet: the booking, or else the last stay charged.
CurrentStay StayOf(const ClientRecord& client, const DemoOwner& owner, const DemoStay& stay,
                   const DemoBooking* booking, DateValue today, int vaccinationYears) {
    CurrentStay s;
    const StayDates dates = DatesOf(today, stay);
    s.arrivalDate = TextDateOf(dates.arrival);
    s.departureDate = TextDateOf(dates.departure);
    // Without a booking the times and label texts keep their defaults; only the dates, alert and
    // cats come from the last stay.
    if (booking != nullptr) {
        s.arrivalTime = booking->arrivalTime;
        s.departureTime = booking->departureTime;
        s.labelHeading = booking->labelHeading;
        s.labelNote = booking->labelNote;
    }
    s.alertText = "Vac Certs OK";
    for (int i = 0; i < CurrentStay::kCats && i < static_cast<int>(owner.cats.size()); ++i) {
        s.catPresent[i] = CatStays(stay, i) ? 1 : 0;
        // With one year allowed, a vaccination dated 1 March 2023 runs 365 days, to 29 February
        // 2024, and the alert starts the day after.
        const std::int64_t validUntil =
            client.catLastVac[i] + static_cast<std::int64_t>(vaccinationYears) * kSecondsPerYear;
        // Cats that stayed at home do not count. The first expired cat settles the text, and
        // comparing it with the starting text keeps later cats from building it again.
        if (s.catPresent[i] == 1 && s.alertText == "Vac Certs OK" && validUntil < today) {
            s.alertText = "At least one Vac Cert is more than " + std::to_string(vaccinationYears) +
                          " years old!";
        }
    }
    return s;
}

DepartedCatFile DepartedCatsOf(const DemoOwner& owner, DateValue today) {
    DepartedCatFile file;
    const int count =
        std::min(static_cast<int>(owner.departedCats.size()), DepartedCatFile::kSlots);
    for (int k = 0; k < count; ++k) {
        const DemoDepartedCat& gone = owner.departedCats[k];
        // The entries are packed against the end of the file: three cats take the last three slots
        // in list order, and the slots before them stay blank.
        DepartedCat& slot = file.slots[DepartedCatFile::kSlots - count + k];
        const DateValue departed = DaysBefore(today, gone.departedDaysAgo);
        slot.catSex = gone.cat.sex;
        slot.catColour = gone.cat.colour;
        slot.catName = gone.cat.name;
        slot.catBreed = gone.cat.breed;
        slot.note = gone.note;
        slot.reason = gone.reason;
        char born[96];
        // The age is the plain difference of the calendar years, whatever the month: born 2005 and
        // departed in January 2020 reads as 15.
        std::snprintf(born, sizeof born, "Born %d,   Departed %s,   age %d", gone.cat.birthYear,
                      TextDateOf(departed).c_str(), CalendarYear(departed) - gone.cat.birthYear);
        slot.bornText = born;
    }
    return file;
}

// Keeps references to the file system and the result, so both must outlive it; the folder name is
// copied.
class Writer {
  public:
    Writer(FileSystem& files, std::string_view dataDirectory, DemoDataSet& result)
        : files_(files), folder_(dataDirectory), result_(result) {}

    // Only the first failure sets the error text. The name is listed even when its write failed,
    // so the list shows what was attempted.
    void Note(const WriteResult& write, std::string name) {
        if (!write.ok && result_.ok) {
            result_.ok = false;
            result_.error = write.path + ": " + write.error;
        }
        result_.files.push_back(std::move(name));
    }
    void ClientFile(std::string_view stem, std::string_view extension, const std::string& bytes) {
        Note(WriteClientFile(files_, folder_, stem, extension, bytes),
             std::string(stem) + "." + std::string(extension));
    }

  private:
    FileSystem& files_;
    std::string folder_;
    DemoDataSet& result_;
};

// Writes one client's files; the index entry is the caller's.
void WriteClient(Writer& out, const DemoOwner& owner, const std::string& stem, DateValue today,
                 const std::vector<int>& numbers, const RateTable& rates, const EuroRate& euroRate,
                 int vaccinationYears) {
    ClientRecord client = RecordOf(owner, stem, today);
    AccountFile accounts;
    // The accounts run oldest first, so after the loop the client holds the dates of the latest
    // charged stay. The numbers list must have an entry for each stay.
    for (std::size_t s = 0; s < owner.accounts.size(); ++s) {
        const StayDates dates = DatesOf(today, owner.accounts[s]);
        PutAccount(accounts,
                   PricedAccount(client, owner.accounts[s], dates, numbers[s], rates, euroRate),
                   false);
        client.lastIn = TextDateOf(dates.arrival);
        client.lastOut = TextDateOf(dates.departure);
        client.visitIn = client.lastIn;
        client.visitOut = client.lastOut;
    }
    const DemoBooking* booking = owner.booking ? &*owner.booking : nullptr;
    // A booking replaces only the visit dates; lastIn and lastOut still tell of the last charged
    // stay. This must be done before the record is encoded below.
    if (booking != nullptr) {
        const StayDates dates = DatesOf(today, booking->stay);
        client.visitIn = TextDateOf(dates.arrival);
        client.visitOut = TextDateOf(dates.departure);
    }

    out.ClientFile(stem, kClientRecordExtension, EncodeClientRecord(client));
    if (!owner.accounts.empty()) {
        out.ClientFile(stem, kAccountFileExtension, EncodeAccountFile(accounts));
    }
    if (booking != nullptr || !owner.accounts.empty()) {
        // The enclosing test ensures there is at least one account when there is no booking, so
        // back() is valid.
        const DemoStay& stay = booking != nullptr ? booking->stay : owner.accounts.back();
        out.ClientFile(
            stem, kCurrentStayExtension,
            EncodeCurrentStay(StayOf(client, owner, stay, booking, today, vaccinationYears)));
    }
    if (!owner.noteBook.empty()) {
        out.ClientFile(stem, kNoteBookExtension, EncodeNoteBook(owner.noteBook));
    }
    if (!owner.autoMemo.empty()) {
        out.ClientFile(stem, kAutoMemoExtension, EncodeAutoMemo(AutoMemo{owner.autoMemo}));
    }
    if (!owner.departedCats.empty()) {
        out.ClientFile(stem, kDepartedCatFileExtension,
                       EncodeDepartedCatFile(DepartedCatsOf(owner, today)));
    }
}

}  // namespace

DateValue DayOf(std::int64_t time) {
    // Going through the date text drops the time of day, so any two moments of one day give the
    // same value.
    return DateValueOf(TextDateOf(time));
}

DemoDataSet WriteDemoDataSet(FileSystem& files, std::string_view dataDirectory,
                             const Collator& collator, DateValue today) {
    DemoDataSet result;
    Writer out(files, dataDirectory, result);

    RateTable rates = DemoRates();
    // DemoRates takes no date, so the day of the change is filled in here, before the table is
    // saved or used for pricing.
    rates.ratesChangedAt = DaysBefore(today, kRateRiseDaysAgo);
    const EuroRate euroRate = DemoEuroRate();
    const EstablishmentRecord establishment = DemoEstablishment();
    const int vaccinationYears = std::atoi(establishment.vaccinationYears.c_str());
    out.Note(SaveRateTable(files, dataDirectory, rates), std::string(kRateTableFileName));
    out.Note(SaveEstablishmentRecord(files, dataDirectory, establishment),
             std::string(kEstablishmentFileName));
    out.Note(SaveEstablishmentExtra(files, dataDirectory, DemoEstablishmentExtra()),
             std::string(kEstablishmentExtraFileName));
    out.Note(SaveEuroRate(files, dataDirectory, euroRate), std::string(kEuroRateFileName));

    const std::vector<DemoOwner> active = DemoOwners();
    const std::vector<DemoOwner> past = DemoPastOwners();
    // numbers[past][owner] = the account numbers of the owner's stays in order.
    std::vector<std::vector<int>> numbers[2] = {std::vector<std::vector<int>>(active.size()),
                                                std::vector<std::vector<int>>(past.size())};
    int number = kFirstAccountNumber;
    std::vector<IssuedAccount> order = AccountsInOrder(today, active, past);
    for (const IssuedAccount& a : order) {
        auto& list = numbers[a.past ? 1 : 0][a.owner];
        // Entries arrive by departure day, not by stay position, so the list grows to whatever
        // position comes up. If stay 2 came first the list would get three places, and stays 0 and
        // 1 would fill theirs later.
        list.resize(std::max(list.size(), a.stay + 1));
        list[a.stay] = number++;
    }
    result.accounts = static_cast<int>(order.size());
    // The counter already stands one past the last number given: three accounts take 1001 to 1003
    // and leave it at 1004.
    result.lastAccountNumber = number - 1;

    ClientIndex index;
    index.printDialogOption = 1;
    index.lastAccountNumber = result.lastAccountNumber;
    PastClientIndex pastIndex;
    // One set serves both lists, because active and past clients' files lie in the same folder and
    // a shared stem would make one client overwrite the other.
    std::set<std::string> stems;
    for (const bool isPast : {false, true}) {
        const auto& owners = isPast ? past : active;
        for (std::size_t o = 0; o < owners.size(); ++o) {
            const std::string stem = DemoStem(owners[o]);
            if (!stems.insert(stem).second) {
                result.ok = false;
                result.error = "two clients share the file stem " + stem;
                return result;
            }
            WriteClient(out, owners[o], stem, today, numbers[isPast ? 1 : 0][o], rates, euroRate,
                        vaccinationYears);
            if (!AppendClientEntry(isPast ? pastIndex : index, owners[o].surname, stem)) {
                result.ok = false;
                result.error = "the client index is full";
                return result;
            }
        }
    }
    result.clients = static_cast<int>(active.size());
    result.pastClients = static_cast<int>(past.size());
    // Saved only now that all entries have been added; a return from the loop above leaves client
    // files without either index.
    out.Note(SortAndSaveClientIndex(files, dataDirectory, index, collator),
             std::string(kClientIndexFileName));
    out.Note(SavePastClientIndex(files, dataDirectory, pastIndex, collator),
             std::string(kPastClientIndexFileName));
    // ok may be false here because of an earlier failed write, so the caller has to test it.
    return result;
}

}  // namespace pawlodge::demo
