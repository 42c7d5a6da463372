// The made-up data set: clients with their cats, stays and accounts first,
// then every file written whole through the file system.

#include "bench/data_set_generator.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <utility>

#include "bench/data_set_names.h"
#include "store/account_records.h"
#include "store/auto_memo.h"
#include "store/client_record.h"
#include "store/data_folder.h"
#include "store/dates.h"
#include "store/departed_cats.h"
#include "store/establishment.h"
#include "store/rate_table.h"

namespace pawlodge {

namespace {

using data_set::Dice;

// Sets the length of the span that MakeStays divides among a client's accounts, and the least age
// in days of a registration in MakeClient.
constexpr int kDaysOfHistory = 730;  // the accounts span two years
constexpr std::int32_t kFirstAccountNumber = 1001;
// Pence for one euro: a balance of 34.00 pounds gives 34 * 100 / 85 = 40.00 euros.
constexpr float kEuroInPence = 85.0f;
// One byte, as in Latin-1; in UTF-8 the sign would take two and not fit a char.
constexpr char kPoundSign = '\xA3';

// The board rates for one to six cats, per night.
constexpr float kRates[RateTable::kRates] = {9.50f, 17.00f, 24.00f, 30.50f, 36.00f, 41.00f};

// Days since 1970-01-01 and the calendar date of a day, both in UTC, so the
// data set is the same whatever the time zone of the machine.
struct CivilDate {
    int year = 1970;
    int month = 1;
    int day = 1;
};

// Counts from 1 March of year 0, so that a leap day falls at the end of a counted year. Day 0
// becomes 719468: era 4, day 135080 of the era, year 369 of the era, day 306 of that year, month
// 10 from March, which comes out as 1 January 1970.
CivilDate CivilFromDays(std::int64_t days) {
    // Howard Hinnant's algorithm.
    days += 719468;
    // Division truncates towards zero, so negative days are moved down first to land in the era
    // before.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto doe = static_cast<unsigned>(days - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts months from March as 0: 0 to 9 are March to December, 10 and 11 are January and
    // February.
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February close the counted year but belong to the next calendar year, hence the
    // extra 1.
    const auto y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2 ? 1 : 0));
    return {y, static_cast<int>(m), static_cast<int>(d)};
}

// Rounds down for times before 1970 as well: second -1 gives (-1 - 86399) / 86400 = -1, where a
// plain division would give day 0.
std::int64_t DayOf(std::int64_t time) {
    return (time >= 0 ? time : time - 86399) / 86400;
}

// Midday UTC lies twelve hours from either midnight, so a local time zone less than twelve hours
// from UTC still shows the same date.
DateValue NoonOf(std::int64_t day) {
    return static_cast<DateValue>(day * 86400 + 43200);
}

// Gives dd/mm/yy with the century dropped: 5 March 2004 becomes "05/03/04".
std::string TextDate(std::int64_t day) {
    const CivilDate date = CivilFromDays(day);
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", date.day, date.month, date.year % 100);
    return text;
}

// The format must hold exactly two int conversions or fewer, and the text is cut at 63 characters.
std::string Format(const char* format, int a, int b) {
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// A stem as the registration makes one: five characters of the surname and
// the first name, filled with digits to eight; a stem in use takes two
// capital letters at its end.
std::string MakeStem(std::string_view surname, std::string_view firstName, Dice& dice,
                     std::set<std::string>& used) {
    // "Smith" and "Jane" give "SmithJane", cut to "SmithJan"; "Lee" and "Ann" give "LeeAnn" and
    // two random digits.
    std::string stem(surname.substr(0, 5));
    stem += firstName;
    for (char& c : stem) {
        // The stem becomes a file name, so characters that Windows forbids there turn into
        // underscores. The cast keeps bytes above 127 from being negative and so counted as
        // control characters.
        if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos ||
            static_cast<unsigned char>(c) < 32) {
            c = '_';
        }
    }
    while (stem.size() < 8) {
        stem += static_cast<char>('0' + dice.Below(10));
    }
    stem.resize(8);
    // Only the last two characters change, which leaves 676 endings for one six-character
    // beginning; the loop needs one of them to be free.
    while (used.contains(stem)) {
        stem[6] = static_cast<char>('A' + dice.Below(26));
        stem[7] = static_cast<char>('A' + dice.Below(26));
    }
    used.insert(stem);
    return stem;
}

// Drops everything but letters and digits, so "O'Brien" becomes "obrien" and fits into an e-mail
// address.
std::string LowerAscii(std::string_view text) {
    std::string lower;
    for (char c : text) {
        if (c >= 'A' && c <= 'Z') {
            lower += static_cast<char>(c - 'A' + 'a');
        } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            lower += c;
        }
    }
    return lower;
}

// A name nobody else's cat has: two or three syllables.
std::string RareCatName(Dice& dice) {
    std::string name(dice.Pick(data_set::CatNameSyllables()));
    const int more = dice.Between(1, 2);
    for (int i = 0; i < more; ++i) {
        std::string syllable(dice.Pick(data_set::CatNameSyllables()));
        // Lowers the first letter of the later syllables, so "Ba" and "Lu" join as "Balu". The sum
        // is right only for syllables that start with a capital A to Z.
        syllable[0] = static_cast<char>(syllable[0] - 'A' + 'a');
        name += syllable;
    }
    return name;
}

// Fills the slots from 0 upwards without gaps. MakeAccount relies on this when it takes the first
// slots as the cats that came to stay.
void FillCats(ClientRecord& record, int cats, std::int64_t today, Dice& dice) {
    const CivilDate now = CivilFromDays(today);
    for (int slot = 0; slot < cats; ++slot) {
        std::string name;
        // Draws again until the name differs from those this client's cats already have. Cats of
        // different clients may share a name.
        do {
            name = dice.OneIn(8) ? RareCatName(dice)
                                 : std::string(dice.PickSkewed(data_set::CatNames()));
        } while (std::find(record.catName.begin(), record.catName.end(), name) !=
                 record.catName.end());
        const auto s = static_cast<std::size_t>(slot);
        record.catName[s] = name;
        record.catBreed[s] = dice.PickSkewed(data_set::CatBreeds());
        record.catColour[s] = dice.Pick(data_set::CatColours());
        record.catBirthYear[s] = dice.OneIn(15) ? 0 : now.year - dice.Between(1, 18);
        record.catSex[s] = dice.Between(1, 4);
        record.catChipped[s] = dice.Between(0, 2);
        record.catInsured[s] = dice.Between(0, 2);
        // The first day of a month within the last eighteen months.
        const CivilDate vac = CivilFromDays(today - dice.Between(0, 540));
        // Setting the day to 01 can only move the date back, so it never falls after today: 17
        // March 2024 is stored as the value of "01/03/24".
        record.catLastVac[s] =
            dice.OneIn(10) ? 0 : DateValueOf(Format("01/%02d/%02d", vac.month, vac.year % 100));
    }
}

// Fills in everything that doesn't depend on the stays. The visit dates are added by
// MakeWholeClient once the stays are made.
ClientRecord MakeClient(std::string_view stem, std::string_view surname, std::string_view firstName,
                        const DataSetOptions& options, Dice& dice) {
    ClientRecord record;
    record.stem = stem;
    record.surname = surname;
    record.firstName = firstName;
    record.style = dice.PickSkewed(data_set::Styles());
    record.address[0] =
        std::to_string(dice.Between(1, 240)) + " " + std::string(dice.Pick(data_set::Streets()));
    record.address[1] = dice.Pick(data_set::Towns());
    record.address[2] = dice.OneIn(3) ? "East Sussex" : "Kent";
    record.address[3] = dice.OneIn(4) ? std::string()
                                      : "TN" + std::to_string(dice.Between(1, 40)) + " " +
                                            std::to_string(dice.Between(1, 9)) +
                                            static_cast<char>('A' + dice.Below(26)) +
                                            static_cast<char>('A' + dice.Below(26));
    record.telephone = Format("01%03d %06d", dice.Between(200, 999), dice.Between(0, 999999));
    // The "::" stays in the field even when there is no number before it.
    record.mobile = dice.OneIn(5)
                        ? std::string("::")
                        : Format("07%03d %06d::", dice.Between(100, 999), dice.Between(0, 999999));
    record.email = dice.OneIn(6) ? std::string("Not Known")
                                 : LowerAscii(firstName) + "." + LowerAscii(surname) +
                                       std::to_string(dice.Below(100)) + "@example.co.uk";
    record.vet = dice.PickSkewed(data_set::Vets());
    // The notes are filled from the top; the lines after the drawn count stay as the new record
    // has them.
    const int noteLines = dice.Between(0, kNoteLines);
    for (int line = 0; line < noteLines; ++line) {
        record.notes[static_cast<std::size_t>(line)] = dice.Pick(data_set::NoteLines());
    }
    for (int i = 0; i < kFoodsPerGroup; ++i) {
        const auto f = static_cast<std::size_t>(i);
        // Only the first group of favourite and of forbidden foods is filled, and single places in
        // it may be empty.
        record.favouriteFoods[0][f] =
            dice.OneIn(3) ? "" : std::string(dice.Pick(data_set::Foods()));
        record.forbiddenFoods[0][f] =
            dice.OneIn(2) ? "" : std::string(dice.Pick(data_set::Foods()));
    }
    record.knownRating = dice.Between(0, 10);
    // Between 730 and 2930 days before today, at noon UTC.
    record.firstRegistered = NoonOf(DayOf(options.today) - kDaysOfHistory - dice.Between(0, 2200));
    record.inactive = 0;
    // The clamp keeps the slot numbers in FillCats within the record's arrays whatever the options
    // ask for.
    FillCats(record, std::clamp(options.catsPerClient, 0, kCatSlots), DayOf(options.today), dice);
    return record;
}

// One stay of a client, before the accounts are numbered.
struct Stay {
    std::int64_t arrivalDay = 0;
    int nights = 0;
    // Seconds since 1970, from three hours before to five hours after noon UTC on the day of
    // departure, thus 09:00 to 17:00. NumberAccounts orders the accounts by it.
    std::int32_t savedAt = 0;
    int cats = 1;
};

// With 10 accounts a stretch is 73 days. A stay of 5 nights then arrives on day 0 to 67 of its
// stretch and leaves by day 72, before the next stretch begins. Stays of one client therefore
// don't overlap as long as a stretch is longer than the nights drawn.
std::vector<Stay> MakeStays(int accounts, int cats, std::int64_t lastDay, Dice& dice) {
    std::vector<Stay> stays;
    // Also keeps the division by the number of accounts from dividing by zero.
    if (accounts <= 0) {
        return stays;
    }
    // One stay in each equal stretch of the two years, oldest first.
    const int stretch = kDaysOfHistory / accounts;
    const std::int64_t firstDay = lastDay - kDaysOfHistory;
    for (int a = 0; a < accounts; ++a) {
        Stay stay;
        // Two to fourteen nights. The inner max keeps the upper bound from falling below the lower
        // one when the stretches are very short.
        stay.nights = dice.Between(2, std::min(14, std::max(2, stretch - 2)));
        stay.arrivalDay = firstDay + static_cast<std::int64_t>(a) * stretch +
                          dice.Below(std::max(1, stretch - stay.nights));
        // Accounts are issued on the day of departure, morning or afternoon.
        stay.savedAt = NoonOf(stay.arrivalDay + stay.nights) + 3600 * dice.Between(-3, 5);
        // A client without cats still gets a stay for one, so that there is a rate to charge.
        stay.cats = cats == 0 ? 1 : dice.Between(1, cats);
        stays.push_back(stay);
    }
    return stays;
}

AccountRecord MakeAccount(const ClientRecord& client, const Stay& stay, Dice& dice) {
    AccountRecord account;
    account.totalDays = stay.nights;
    account.catsBoarded = stay.cats;
    account.arrivalDate = TextDate(stay.arrivalDay);
    account.departureDate = TextDate(stay.arrivalDay + stay.nights);
    for (int i = 0; i < AccountRecord::kCats; ++i) {
        const auto s = static_cast<std::size_t>(i);
        if (i < stay.cats) {
            account.boardedCatNames[s] = client.catName[s];
        } else {
            account.catNotBoarded[s] = 1;
        }
    }
    // The table starts with the rate for one cat, hence the minus 1; more than six cats pay the
    // rate for six.
    const float rate = kRates[std::clamp(stay.cats, 1, RateTable::kRates) - 1];
    account.newRate = rate;
    account.boardCharge = rate * static_cast<float>(stay.nights);
    if (dice.OneIn(8)) {
        account.discountPercent = 10.0f;
        account.discountAmount = account.boardCharge * 0.1f;
        account.discountText = "Regular client discount";
    }
    account.netBoard = account.boardCharge - account.discountAmount;
    if (dice.OneIn(4)) {
        account.extrasAmount = 5.00f;
        account.extrasText = "Medication given";
    }
    // A deposit, paid only towards the longer stays.
    if (dice.OneIn(10) && account.netBoard + account.extrasAmount > 40.0f) {
        // Taken only from a sum above 40.00, so the balance stays above 20.00.
        account.creditAmount = 20.00f;
        account.creditText = "Deposit paid";
    }
    account.finalBalance = account.netBoard + account.extrasAmount - account.creditAmount;
    // Pounds times 100 are pence, divided by the pence for one euro.
    account.euroEquivalent = account.finalBalance * 100.0f / kEuroInPence;
    account.euroPenceWhole = static_cast<std::int32_t>(kEuroInPence);
    account.currencySymbol = kPoundSign;
    account.savedAt = stay.savedAt;
    return account;
}

// Describes the newest stay again with the same dates as its account, so the two files of a client
// agree.
CurrentStay MakeCurrentStay(const ClientRecord& client, const Stay& last, Dice& dice) {
    CurrentStay stay;
    stay.arrivalDate = TextDate(last.arrivalDay);
    stay.departureDate = TextDate(last.arrivalDay + last.nights);
    stay.arrivalTime = "10:30";
    stay.departureTime = dice.OneIn(2) ? "16:00" : "am";
    if (dice.OneIn(5)) {
        stay.alertText = "Check the medication with the owner";
    }
    for (int i = 0; i < CurrentStay::kCats; ++i) {
        // The test for a name matters for a client without cats: its stay counts one cat, but no
        // slot may be marked as present.
        stay.catPresent[static_cast<std::size_t>(i)] =
            i < last.cats && !client.catName[static_cast<std::size_t>(i)].empty() ? 1 : 0;
    }
    return stay;
}

// Every line ends with CR LF, the last one too.
std::string MakeNoteBook(Dice& dice) {
    std::string text;
    const int lines = dice.Between(2, 12);
    for (int i = 0; i < lines; ++i) {
        text += dice.Pick(data_set::NoteBookLines());
        text += "\r\n";
    }
    return text;
}

DepartedCatFile MakeDepartedCats(std::int64_t today, Dice& dice) {
    static constexpr std::string_view kReasons[] = {"", "Lost", "Rehomed", "Unknown reason"};
    DepartedCatFile file;
    const int cats = dice.Between(1, 3);
    const CivilDate now = CivilFromDays(today);
    for (int i = 0; i < cats; ++i) {
        // Fills from the last slot backwards, so the empty slots come first, as in the account
        // files.
        DepartedCat& cat = file.slots[static_cast<std::size_t>(DepartedCatFile::kSlots - 1 - i)];
        cat.catSex = dice.Between(1, 4);
        cat.catName = dice.PickSkewed(data_set::CatNames());
        cat.catBreed = dice.PickSkewed(data_set::CatBreeds());
        cat.catColour = dice.Pick(data_set::CatColours());
        cat.note = "A lovely cat, with us for many stays";
        const int born = now.year - dice.Between(8, 20);
        // Departed between 30 days and five years ago. As the cat was born at least eight calendar
        // years back, the age below can't be negative.
        const std::int64_t departedDay = today - dice.Between(30, 5 * 365);
        const int departedYear = CivilFromDays(departedDay).year;
        char text[96];
        // The age is a difference of years alone: born 2010 and departed in 2021 gives 11,
        // whatever the month.
        std::snprintf(text, sizeof text, "Born %d,   Departed %s,   age %d", born,
                      TextDate(departedDay).c_str(), departedYear - born);
        cat.bornText = text;
        cat.reason = dice.Pick(kReasons);
    }
    return file;
}

// Puts the one or two encoded records straight after each other, with nothing written between
// them.
std::string MakeOlderCatNotes(Dice& dice) {
    std::string bytes;
    const int records = dice.Between(1, 2);
    for (int i = 0; i < records; ++i) {
        CatNoteRecord note;
        note.sexCode = dice.Between(1, 4);
        note.name = dice.PickSkewed(data_set::CatNames());
        note.breed = dice.PickSkewed(data_set::CatBreeds());
        note.colour = dice.Pick(data_set::CatColours());
        note.note = "Boarded with us in the old days; the owner's note came over with the records";
        // Days stop at 28, so the date exists in every month.
        note.dateOfBirth = Format("%02d/%02d/98", dice.Between(1, 28), dice.Between(1, 12));
        note.notifiedValue = "Yes";
        note.notifiedLabel = "Owner told";
        bytes += EncodeCatNoteRecord(note);
    }
    return bytes;
}

// Here today is a time in seconds, not a day number as in the other functions that take it.
RateTable MakeRates(std::int64_t today) {
    RateTable rates;
    for (int i = 0; i < RateTable::kRates; ++i) {
        rates.presentRates[static_cast<std::size_t>(i)] = kRates[i];
        rates.previousRates[static_cast<std::size_t>(i)] = kRates[i] - 0.50f;
    }
    rates.currency = kCurrencySterling;
    rates.chargePerDay = 0;
    rates.standardExtraName = "Heating";
    rates.standardExtraAmount = 1.50f;
    // 400 days back, counted in seconds.
    rates.ratesChangedAt = static_cast<std::int32_t>(today - 400LL * 86400);
    rates.accountNote = "Thank you for choosing us. Payment is due on collection.";
    return rates;
}

// Uses no dice, so the establishment is the same for every seed.
EstablishmentRecord MakeEstablishment() {
    EstablishmentRecord e;
    e.establishmentName = "Whiskers Lodge Cattery";
    e.managerName = "Mrs P. Whiskers";
    e.addressLine1 = "Orchard Farm";
    e.addressLine2 = "Mill Lane";
    e.addressLine3 = "Tenterden";
    e.addressLine4 = "Kent TN30 6AA";
    e.telephone = "01580 123456";
    e.fax = "01580 123457";
    e.email = "bookings@example.co.uk";
    e.vaccinationYears = "1";
    e.arrivalFootLine1 = "Please bring your cat's vaccination card at every stay.";
    e.arrivalFootLine2 = "Collection times: 10:00-12:00 and 16:00-18:00, not Sundays.";
    e.arrivalFootLine3 = "Thank you.";
    e.accountNames = "Whiskers Lodge";
    e.managerTextSize = "2";
    e.chequesPayableTo = "Whiskers Lodge";
    e.chequesColour = "**RED**";
    e.colourSheets = "135";
    e.nameOnSheets = "CA2";
    return e;
}

// Writes each file and keeps the tally of names and bytes in the result. It holds only references
// and a view, so the file system, the directory text and the result must outlive it.
class Writer {
  public:
    Writer(FileSystem& files, std::string_view dataDirectory, GeneratedDataSet& result)
        : files_(files), dataDirectory_(dataDirectory), result_(result) {}

    void Write(const std::string& name, const std::string& bytes) {
        const WriteResult written = files_.WriteFileAtomic(DataPath(dataDirectory_, name), bytes);
        // Only the first failure is kept as the error. Later files are still written, and a file
        // that failed is still listed and counted below.
        if (!written.ok && result_.ok) {
            result_.ok = false;
            result_.error = written.path + ": " + written.error;
        }
        result_.fileNames.push_back(name);
        result_.totalBytes += bytes.size();
    }

  private:
    FileSystem& files_;
    std::string_view dataDirectory_;
    GeneratedDataSet& result_;
};

// Stays and accounts run in parallel: accounts[i] is the bill for stays[i].
struct MadeClient {
    ClientRecord record;
    std::vector<Stay> stays;
    std::vector<AccountRecord> accounts;  // oldest first
};

// The client and its stays; the accounts get their numbers once every
// client's stays are known.
MadeClient MakeWholeClient(std::string_view surname, std::string_view firstName,
                           std::string_view stem, std::int64_t lastDay, int accounts,
                           const DataSetOptions& options, Dice& dice) {
    MadeClient made;
    made.record = MakeClient(stem, surname, firstName, options, dice);
    // The cats are counted from the finished record, so MakeClient has to run first.
    made.stays = MakeStays(accounts, CatCount(made.record), lastDay, dice);
    for (const Stay& stay : made.stays) {
        made.accounts.push_back(MakeAccount(made.record, stay, dice));
    }
    // The last stay is the newest one, and its dates become the visit dates of the record. Without
    // stays those fields keep their initial values.
    if (!made.stays.empty()) {
        const AccountRecord& last = made.accounts.back();
        made.record.visitIn = made.record.lastIn = last.arrivalDate;
        made.record.visitOut = made.record.lastOut = last.departureDate;
    }
    return made;
}

// Receipt numbers in the order the accounts were issued, over all clients.
std::int32_t NumberAccounts(std::vector<MadeClient>& clients) {
    // Holds pointers into the clients' account vectors, so no client or account may be added or
    // removed until the numbers are set.
    std::vector<std::pair<std::int32_t, AccountRecord*>> issued;
    for (MadeClient& client : clients) {
        for (AccountRecord& account : client.accounts) {
            issued.emplace_back(account.savedAt, &account);
        }
    }
    // The stable sort leaves accounts issued at the same second in client order, so ties are
    // numbered the same way each time.
    std::stable_sort(issued.begin(), issued.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Starts one below the first number: the oldest account gets 1001. Without any accounts the
    // function returns 1000.
    std::int32_t number = kFirstAccountNumber - 1;
    for (auto& [savedAt, account] : issued) {
        account->accountNumber = ++number;
    }
    return number;
}

// Accounts sit at the end of the slots with the newest last: three of them take slots kSlots - 3
// to kSlots - 1. There must be no more than kSlots, which GenerateDataSet ensures with its clamp.
AccountFile MakeAccountFile(const MadeClient& client, bool unordered) {
    AccountFile file;
    const int count = static_cast<int>(client.accounts.size());
    for (int i = 0; i < count; ++i) {
        file.slots[static_cast<std::size_t>(AccountFile::kSlots - count + i)] =
            client.accounts[static_cast<std::size_t>(i)];
    }
    // Two numbers typed by hand out of turn: the newer slot has the lower number.
    if (unordered && count >= 2) {
        // Only the numbers change places: 1040 and 1055 become 1055 and 1040, while dates and
        // amounts stay in order.
        std::swap(file.slots[AccountFile::kSlots - 1].accountNumber,
                  file.slots[AccountFile::kSlots - 2].accountNumber);
    }
    return file;
}

// A client without accounts gets the .DAT file alone, since the current stay is made from the last
// stay.
void WriteClientFiles(Writer& writer, const MadeClient& client, int number,
                      const DataSetOptions& options, Dice& dice) {
    const std::string& stem = client.record.stem;
    writer.Write(stem + ".DAT", EncodeClientRecord(client.record));
    if (client.accounts.empty()) {
        return;
    }
    // The number counts from 1, so a setting of 10 picks clients 10, 20 and so on. Zero turns this
    // off, and the first test keeps it out of the modulo.
    const bool unordered =
        options.unorderedAccountsEvery > 0 && number % options.unorderedAccountsEvery == 0;
    writer.Write(stem + ".ACR", EncodeAccountFile(MakeAccountFile(client, unordered)));
    writer.Write(stem + ".TXI",
                 EncodeCurrentStay(MakeCurrentStay(client.record, client.stays.back(), dice)));
    if (dice.OneIn(options.noteBookEvery)) {
        writer.Write(stem + ".NTS", MakeNoteBook(dice));
    }
    if (dice.OneIn(options.autoMemoEvery)) {
        writer.Write(stem + ".ANT",
                     EncodeAutoMemo(AutoMemo{std::string(dice.Pick(data_set::MemoTexts()))}));
    }
    if (dice.OneIn(options.departedCatsEvery)) {
        writer.Write(stem + ".XC2",
                     EncodeDepartedCatFile(MakeDepartedCats(DayOf(options.today), dice)));
    }
    if (dice.OneIn(options.olderCatNotesEvery)) {
        writer.Write(stem + ".XCT", MakeOlderCatNotes(dice));
    }
}

// Takes the clients from "from" up to but not including "to", in the order they were made, and
// stops at the first entry that can't be appended.
ClientIndex MakeIndex(const std::vector<MadeClient>& clients, std::size_t from, std::size_t to) {
    ClientIndex index;
    index.formatStamp = 0;
    index.printDialogOption = 1;
    for (std::size_t i = from; i < to; ++i) {
        if (!AppendClientEntry(index, clients[i].record.surname, clients[i].record.stem)) {
            break;
        }
    }
    return index;
}

}  // namespace

// Makes all clients in memory, numbers their accounts, and only then writes, because one account's
// number depends on the stays of every other client. Write failures don't stop it; they are
// reported in the result.
GeneratedDataSet GenerateDataSet(FileSystem& files, std::string_view dataDirectory,
                                 const Collator& collator, const DataSetOptions& options) {
    GeneratedDataSet result;
    // One sequence of draws serves the whole data set, so an added, dropped or moved draw changes
    // the data made after it.
    Dice dice(options.seed);
    const int active = std::clamp(options.clients, 0, ClientIndex::kCapacity);
    const int past = std::clamp(options.pastClients, 0, ClientIndex::kCapacity);
    // More accounts than slots would make MakeAccountFile index before the first slot.
    const int accounts = std::clamp(options.accountsPerClient, 0, AccountFile::kSlots);
    const std::int64_t today = DayOf(options.today);

    std::set<std::string> stems;
    std::vector<MadeClient> clients;
    // Active clients come first, then the past ones. The comparisons with "active" below and both
    // indexes rely on this order.
    for (int c = 0; c < active + past; ++c) {
        const std::string surname(dice.PickSkewed(data_set::Surnames()));
        const std::string firstName(dice.PickSkewed(data_set::FirstNames()));
        const std::string stem = MakeStem(surname, firstName, dice, stems);
        // Past clients stopped coming a year or more ago.
        const std::int64_t lastDay = c < active ? today - 3 : today - dice.Between(365, 1500);
        clients.push_back(
            MakeWholeClient(surname, firstName, stem, lastDay, accounts, options, dice));
    }
    const std::int32_t lastAccountNumber = NumberAccounts(clients);

    Writer writer(files, dataDirectory, result);
    writer.Write(std::string(kRateTableFileName), EncodeRateTable(MakeRates(options.today)));
    writer.Write(std::string(kEstablishmentFileName),
                 EncodeEstablishmentRecord(MakeEstablishment()));
    writer.Write(std::string(kEstablishmentExtraFileName),
                 EncodeEstablishmentExtra(EstablishmentExtra{3}));
    writer.Write(std::string(kEuroRateFileName), EncodeEuroRate(EuroRate{kEuroInPence, 1}));
    std::set<std::string> catNames;
    for (int c = 0; c < active + past; ++c) {
        const MadeClient& client = clients[static_cast<std::size_t>(c)];
        // Past clients get their files too, and the numbering for unordered accounts runs on
        // through them.
        WriteClientFiles(writer, client, c + 1, options, dice);
        if (c < active) {
            for (const std::string& name : client.record.catName) {
                if (!name.empty()) {
                    // Counts every named cat of the active clients, while the set keeps each name
                    // once. Two cats called "Tom" add 2 here and 1 there.
                    ++result.catNames;
                    catNames.insert(name);
                }
            }
        }
    }
    result.distinctCatNames = static_cast<int>(catNames.size());

    result.registrationOrder = MakeIndex(clients, 0, static_cast<std::size_t>(active));
    // Set before the copy, so both orders of the index carry it. It covers the accounts of past
    // clients as well.
    result.registrationOrder.lastAccountNumber = lastAccountNumber;
    result.index = result.registrationOrder;
    // Sorts the copy alone; registrationOrder stays unsorted for the sort benchmark.
    SortClientIndex(result.index, collator);
    writer.Write(std::string(kClientIndexFileName), EncodeClientIndex(result.index));

    // Holds the rest of the clients, from position "active" to the end, and is left without a last
    // account number.
    PastClientIndex pastIndex =
        MakeIndex(clients, static_cast<std::size_t>(active), clients.size());
    SortClientIndex(pastIndex, collator);
    writer.Write(std::string(kPastClientIndexFileName), EncodeClientIndex(pastIndex));
    return result;
}

}  // namespace pawlodge
