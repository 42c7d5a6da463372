// The account calculation over the cases that decide its figures: days and
// nights, the split at a rate change, equal rates, packed cat names,
// discount, extras, credit, the standard extra and the euro equivalent.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "accounts/account_calculation.h"
#include "store/dates.h"

namespace pawlodge {
namespace {

// The cases are written in UTC local time.
class UtcZone : public ::testing::Environment {
  public:
    // Googletest calls this once before the first test runs. Both the variable and tzset are
    // needed, because the C library's local time functions may go on using the zone they read
    // earlier.
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        // The text is copied before setenv runs, since the pointer from getenv may no longer be
        // valid once the variable changes. An unset variable is kept as nullopt, which differs
        // from a variable set to empty text.
        saved_ = tz != nullptr ? std::optional<std::string>(tz) : std::nullopt;
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    // Puts the zone back as it was, removing the variable if there was none, so that an originally
    // unset TZ does not come back as an empty one.
    void TearDown() override {
        if (saved_) {
            ::setenv("TZ", saved_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

  private:
    std::optional<std::string> saved_;
};
// Googletest takes ownership of the environment and deletes it, so nothing here frees it.
// Registering from a namespace-scope initialiser gets it in place before the tests are run.
const auto* const kUtc = ::testing::AddGlobalTestEnvironment(new UtcZone);

constexpr std::int32_t kHour = 3600;

// 10/03/05 at the given hour, UTC.
std::int32_t ChangedOnTenthAt(int hour) {
    // The arithmetic takes DateValueOf to give noon of the date and steps back to midnight first.
    // Hour 9 therefore lands 10800 seconds before noon and hour 15 the same distance after it,
    // which puts a change on either side of an arrival counted as noon.
    return DateValueOf("10/03/05") - 12 * kHour + hour * kHour;
}

// One row of the table. The defaults describe one cat staying from 1 to 2 March at 5.00 per day,
// and a row names only what differs. The expected figures default to zero, so a row must state
// each one that is not zero: the default stay alone already counts two days. Designated
// initialisers have to follow the declaration order, so moving a field here means reordering the
// rows.
struct Case {
    const char* name;
    // rates for one and two cats
    float previous1 = 5.0f;
    float present1 = 5.0f;
    float previous2 = 8.0f;
    float present2 = 8.0f;
    // Rows that leave this at zero also have equal previous and present rates, and they expect no
    // split.
    std::int32_t changedAt = 0;
    // With 1 the arrival and departure days both count, and with 0 only the nights between them.
    // From 1 to 2 March that is two days or one night, and a stay that ends on its arrival day is
    // one day or no nights.
    int perDay = 1;
    std::int32_t currency = kCurrencyEuros;
    // Pence for one euro. Zero stands for no exchange rate, and the equivalent is then expected to
    // be zero instead of the result of a division.
    float euroInPence = 0.0f;
    // the dialog
    const char* arrival = "01/03/05";
    const char* departure = "02/03/05";
    // Ticks go by the cat's position in the client's list, and their number picks the rate:
    // positions 0 and 3 make two cats, charged at the second rate.
    std::array<bool, 6> ticks = {true, false, false, false, false, false};
    const char* extras = "";
    const char* credit = "";
    const char* discount = "";
    const char* receipt = "1000";
    bool standardExtra = false;
    float standardExtraAmount = 0.0f;
    // expected
    int totalDays = 0;
    // These two stay at zero unless the stay is split. With a single rate the days appear in
    // totalDays alone.
    int oldRateDays = 0;
    int newRateDays = 0;
    float oldRate = 0.0f;
    float newRate = 0.0f;
    float boardCharge = 0.0f;
    float discountAmount = 0.0f;
    float netBoard = 0.0f;
    float finalBalance = 0.0f;
    // Expected both as the end of the old rate and as the start of the new one. It is empty when
    // the stay has a single rate.
    const char* changeover = "";
    float euroEquivalent = 0.0f;
    int euroPenceWhole = 0;
    // Matches the default receipt text, so only a row with another receipt has to set it.
    int accountNumber = 1000;
};

// Both split rows run from 8 to 12 March with the change on the 10th. Per day, the 8th and 9th
// cost 5.00 and the 10th to 12th cost 6.00, so 10 + 18 = 28. Per night, two nights fall on each
// side, so 10 + 12 = 22. Other rows sit on the edges: arriving or leaving on the changeover date,
// or leaving before it. The pound sign is a single byte in a literal of its own, because a hex
// escape would otherwise take the digits after it as part of its value.
const Case kCases[] = {
    {.name = "per night, one night",
     .perDay = 0,
     .totalDays = 1,
     .newRate = 5.0f,
     .boardCharge = 5.0f,
     .netBoard = 5.0f,
     .finalBalance = 5.0f},
    {.name = "per day, two days",
     .totalDays = 2,
     .newRate = 5.0f,
     .boardCharge = 10.0f,
     .netBoard = 10.0f,
     .finalBalance = 10.0f},
    {.name = "per day, same day",
     .departure = "01/03/05",
     .totalDays = 1,
     .newRate = 5.0f,
     .boardCharge = 5.0f,
     .netBoard = 5.0f,
     .finalBalance = 5.0f},
    {.name = "per night, same day",
     .perDay = 0,
     .departure = "01/03/05",
     .totalDays = 0,
     .newRate = 5.0f},
    {.name = "split per day",
     .present1 = 6.0f,
     .changedAt = ChangedOnTenthAt(9),
     .arrival = "08/03/05",
     .departure = "12/03/05",
     .totalDays = 5,
     .oldRateDays = 2,
     .newRateDays = 3,
     .oldRate = 5.0f,
     .newRate = 6.0f,
     .boardCharge = 28.0f,
     .netBoard = 28.0f,
     .finalBalance = 28.0f,
     .changeover = "10/03/05"},
    {.name = "split per night",
     .present1 = 6.0f,
     .changedAt = ChangedOnTenthAt(9),
     .perDay = 0,
     .arrival = "08/03/05",
     .departure = "12/03/05",
     .totalDays = 4,
     .oldRateDays = 2,
     .newRateDays = 2,
     .oldRate = 5.0f,
     .newRate = 6.0f,
     .boardCharge = 22.0f,
     .netBoard = 22.0f,
     .finalBalance = 22.0f,
     .changeover = "10/03/05"},
    {.name = "arrival noon after a 09:00 change",
     .present1 = 6.0f,
     .changedAt = ChangedOnTenthAt(9),
     .arrival = "10/03/05",
     .departure = "12/03/05",
     .totalDays = 3,
     .newRate = 6.0f,
     .boardCharge = 18.0f,
     .netBoard = 18.0f,
     .finalBalance = 18.0f},
    {.name = "arrival noon before a 15:00 change",
     .present1 = 6.0f,
     .changedAt = ChangedOnTenthAt(15),
     .arrival = "10/03/05",
     .departure = "12/03/05",
     .totalDays = 3,
     .oldRateDays = 0,
     .newRateDays = 3,
     .oldRate = 5.0f,
     .newRate = 6.0f,
     .boardCharge = 18.0f,
     .netBoard = 18.0f,
     .finalBalance = 18.0f,
     .changeover = "10/03/05"},
    {.name = "left before the changeover date",
     .present1 = 6.0f,
     .changedAt = ChangedOnTenthAt(9),
     .arrival = "01/03/05",
     .departure = "05/03/05",
     .totalDays = 5,
     .newRate = 5.0f,
     .boardCharge = 25.0f,
     .netBoard = 25.0f,
     .finalBalance = 25.0f},
    {.name = "left before the changeover date, per night",
     .present1 = 6.0f,
     .changedAt = ChangedOnTenthAt(9),
     .perDay = 0,
     .arrival = "01/03/05",
     .departure = "09/03/05",
     .totalDays = 8,
     .newRate = 5.0f,
     .boardCharge = 40.0f,
     .netBoard = 40.0f,
     .finalBalance = 40.0f},
    {.name = "left on the changeover date, per night",
     .present1 = 6.0f,
     .changedAt = ChangedOnTenthAt(9),
     .perDay = 0,
     .arrival = "08/03/05",
     .departure = "10/03/05",
     .totalDays = 2,
     .oldRateDays = 2,
     .newRateDays = 0,
     .oldRate = 5.0f,
     .newRate = 6.0f,
     .boardCharge = 10.0f,
     .netBoard = 10.0f,
     .finalBalance = 10.0f,
     .changeover = "10/03/05"},
    {.name = "equal rates for the cats boarded",
     .previous2 = 8.0f,
     .present2 = 9.0f,
     .changedAt = ChangedOnTenthAt(9),
     .arrival = "08/03/05",
     .departure = "12/03/05",
     .totalDays = 5,
     .newRate = 5.0f,
     .boardCharge = 25.0f,
     .netBoard = 25.0f,
     .finalBalance = 25.0f},
    {.name = "two cats from positions 0 and 3",
     .previous2 = 8.5f,
     .present2 = 8.5f,
     .ticks = {true, false, false, true, false, false},
     .totalDays = 2,
     .newRate = 8.5f,
     .boardCharge = 17.0f,
     .netBoard = 17.0f,
     .finalBalance = 17.0f},
    {.name = "discount, extras and a credit with a pound sign",
     .previous1 = 10.0f,
     .present1 = 10.0f,
     .arrival = "01/03/05",
     .departure = "10/03/05",
     .extras = "12.5",
     .credit = "\xA3"
               "20",
     .discount = "10",
     .totalDays = 10,
     .newRate = 10.0f,
     .boardCharge = 100.0f,
     .discountAmount = 10.0f,
     .netBoard = 90.0f,
     .finalBalance = 82.5f},
    {.name = "with the standard extra",
     .previous1 = 10.0f,
     .present1 = 10.0f,
     .arrival = "01/03/05",
     .departure = "10/03/05",
     .extras = "12.5",
     .credit = "\xA3"
               "20",
     .discount = "10",
     .standardExtra = true,
     .standardExtraAmount = 3.0f,
     .totalDays = 10,
     .newRate = 10.0f,
     .boardCharge = 100.0f,
     .discountAmount = 10.0f,
     .netBoard = 90.0f,
     .finalBalance = 85.5f},
    {.name = "negative credit adds",
     .credit = "-2.25",
     .totalDays = 2,
     .newRate = 5.0f,
     .boardCharge = 10.0f,
     .netBoard = 10.0f,
     .finalBalance = 12.25f},
    {.name = "sterling euro equivalent",
     .previous1 = 10.0f,
     .present1 = 10.0f,
     .currency = kCurrencySterling,
     .euroInPence = 62.5f,
     .arrival = "01/03/05",
     .departure = "10/03/05",
     .totalDays = 10,
     .newRate = 10.0f,
     .boardCharge = 100.0f,
     .netBoard = 100.0f,
     .finalBalance = 100.0f,
     .euroEquivalent = 160.0f,
     .euroPenceWhole = 62},
    {.name = "sterling without an exchange rate",
     .currency = kCurrencySterling,
     .totalDays = 2,
     .newRate = 5.0f,
     .boardCharge = 10.0f,
     .netBoard = 10.0f,
     .finalBalance = 10.0f,
     .euroEquivalent = 0.0f,
     .euroPenceWhole = 0},
    {.name = "receipt number followed by letters",
     .receipt = "1234abc",
     .totalDays = 2,
     .newRate = 5.0f,
     .boardCharge = 10.0f,
     .netBoard = 10.0f,
     .finalBalance = 10.0f,
     .accountNumber = 1234},
};

// Holds no state of its own. Each row becomes a separate test, so one failing row does not hide
// the others.
class CalculationTable : public ::testing::TestWithParam<Case> {};

// Spreads one row over the rates, the euro rate and the dialog inputs, runs the calculation once
// and compares the figures. Description texts and currency symbols are checked in separate tests
// further down.
TEST_P(CalculationTable, FillsTheAccount) {
    const Case& c = GetParam();
    RateTable rates;
    // The slot is the number of cats less one. No row ticks more than two cats, so the last four
    // rates are only fillers and are the same in both tables.
    rates.previousRates = {c.previous1, c.previous2, 11, 12, 13, 14};
    rates.presentRates = {c.present1, c.present2, 11, 12, 13, 14};
    rates.ratesChangedAt = c.changedAt;
    rates.chargePerDay = c.perDay;
    rates.currency = c.currency;
    EuroRate euro;
    euro.euroInPence = c.euroInPence;
    AccountInputs in;
    in.catTicked = c.ticks;
    in.catNames = {"Tom", "Mog", "Sooty", "Felix", "", ""};
    in.arrivalDate = c.arrival;
    in.departureDate = c.departure;
    in.extrasAmount = c.extras;
    in.creditAmount = c.credit;
    in.discountPercent = c.discount;
    in.receiptNumber = c.receipt;
    in.standardExtraCharged = c.standardExtra;
    in.currentStandardExtraAmount = c.standardExtraAmount;

    // A fresh record for each row, so no figure can be left over from another stay.
    AccountRecord account;
    const AccountCalculation result = CalculateAccount(in, rates, euro, account);

    // Stops this row at once when the stay was not priced, since the comparisons below would then
    // only add noise.
    ASSERT_TRUE(result.priced());
    EXPECT_EQ(result.visitIn, c.arrival);
    EXPECT_EQ(result.visitOut, c.departure);
    EXPECT_EQ(account.totalDays, c.totalDays);
    // A split can have an empty side. Arriving on the 10th before a 15:00 change gives 0 old and 3
    // new days, and leaving on the 10th per night gives 2 old and 0 new.
    EXPECT_EQ(account.oldRateDays, c.oldRateDays);
    EXPECT_EQ(account.newRateDays, c.newRateDays);
    EXPECT_FLOAT_EQ(account.oldRate, c.oldRate);
    // A stay with one rate reports it here and leaves oldRate at zero, even if it is the previous
    // rate: 1 to 5 March with a change on the 10th from 5.00 to 6.00 expects 5.00. A change that
    // only touches the two-cat rate does not split a one-cat stay either.
    EXPECT_FLOAT_EQ(account.newRate, c.newRate);
    EXPECT_FLOAT_EQ(account.boardCharge, c.boardCharge);
    EXPECT_FLOAT_EQ(account.discountAmount, c.discountAmount);
    // The discount comes off the board alone: 10 percent of 100 leaves 90. Extras and credit enter
    // only the final balance.
    EXPECT_FLOAT_EQ(account.netBoard, c.netBoard);
    // Extras are added and credit is taken off: 90 + 12.50 - 20 = 82.50, or 85.50 with a standard
    // extra of 3.00. A credit of -2.25 therefore raises a balance of 10.00 to 12.25.
    EXPECT_FLOAT_EQ(account.finalBalance, c.finalBalance);
    EXPECT_EQ(account.oldRateEndDate, c.changeover);
    EXPECT_EQ(account.newRateStartDate, c.changeover);
    // At 62.5 pence to the euro, a balance of 100.00 pounds is 10000 / 62.5 = 160 euros. The whole
    // pence below drop the fraction and give 62.
    EXPECT_FLOAT_EQ(account.euroEquivalent, c.euroEquivalent);
    EXPECT_EQ(account.euroPenceWhole, c.euroPenceWhole);
    // Only the leading digits count, so "1234abc" gives 1234.
    EXPECT_EQ(account.accountNumber, c.accountNumber);
    EXPECT_EQ(account.arrivalDate, c.arrival);
    EXPECT_EQ(account.departureDate, c.departure);
}

INSTANTIATE_TEST_SUITE_P(Stays, CalculationTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             // Googletest accepts only letters, digits and underscores in these
                             // names and needs them to be unique. "per day, two days" becomes
                             // "per_day__two_days", so two case names must not differ in
                             // punctuation alone.
                             std::string name;
                             for (const char ch : std::string(info.param.name)) {
                                 // The cast matters because isalnum is undefined for a negative
                                 // char other than EOF.
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             }
                             return name;
                         });

// Ticks positions 2 and 5, so the stay has two cats and takes the second rate unless a test
// replaces the ticks. From 1 to 3 March is three days when charged per day.
AccountInputs OneCatInputs() {
    AccountInputs in;
    in.catTicked = {false, false, true, false, false, true};
    in.catNames = {"Tom", "Mog", "Sooty", "Felix", "Tiddles", "Whiskers"};
    in.arrivalDate = "01/03/05";
    in.departureDate = "03/03/05";
    return in;
}

TEST(Calculation, PacksTheBoardedCatsInPositionOrder) {
    RateTable rates;
    rates.presentRates = {5, 8.5f, 11, 12, 13, 14};
    rates.previousRates = rates.presentRates;
    rates.chargePerDay = 1;
    AccountRecord account;
    // Names from an earlier account fill the slots, so the first two can only match if the
    // calculation overwrites them.
    account.boardedCatNames = {"old", "old", "old", "old", "old", "old"};
    ASSERT_TRUE(CalculateAccount(OneCatInputs(), rates, {}, account).priced());
    EXPECT_EQ(account.catsBoarded, 2);
    EXPECT_EQ(account.boardedCatNames[0], "Sooty");
    EXPECT_EQ(account.boardedCatNames[1], "Whiskers");
    // These flags keep the client's positions and mean the opposite of a tick, while the names
    // above are packed to the front.
    EXPECT_EQ(account.catNotBoarded, (std::array<std::int32_t, 6>{1, 1, 0, 1, 1, 0}));
    EXPECT_FLOAT_EQ(account.newRate, 8.5f);
    // Three days at the two-cat rate: 3 * 8.50 = 25.50.
    EXPECT_FLOAT_EQ(account.boardCharge, 25.5f);
}

TEST(Calculation, CopiesDescriptionsTicksAndTheCurrencySymbol) {
    RateTable rates;
    rates.presentRates = {5, 8.5f, 11, 12, 13, 14};
    rates.currency = kCurrencyOther;
    AccountInputs in = OneCatInputs();
    in.extrasText = "Worming";
    in.creditText = "Deposit";
    in.discountText = "Loyal";
    in.omitCopy = true;
    AccountRecord account;
    // Starts at 1 while the matching input is left unticked, so the zero expected below proves
    // that an unticked box is copied too and does not just leave the old value.
    account.omitTopSheet = 1;
    ASSERT_TRUE(CalculateAccount(in, rates, {}, account).priced());
    EXPECT_EQ(account.extrasText, "Worming");
    EXPECT_EQ(account.creditText, "Deposit");
    EXPECT_EQ(account.discountText, "Loyal");
    EXPECT_EQ(account.omitCopy, 1);
    EXPECT_EQ(account.omitTopSheet, 0);
    EXPECT_EQ(account.currencySymbol, ' ');
}

TEST(Calculation, RoundsEachFigureOnceFromTheStoredOperands) {
    // 0.1 is not exact in single precision: the discount is worked out in
    // double from the stored percent and board charge, then stored once.
    RateTable rates;
    // Only the first slot has a rate, so the ticks from OneCatInputs are replaced below with a
    // single one.
    rates.presentRates = {33.33f, 0, 0, 0, 0, 0};
    rates.chargePerDay = 1;
    AccountInputs in = OneCatInputs();
    in.catTicked = {true, false, false, false, false, false};
    in.discountPercent = "7.5";
    in.extrasAmount = "0.1";
    in.creditAmount = "0.2";
    AccountRecord a;
    ASSERT_TRUE(CalculateAccount(in, rates, {}, a).priced());
    // Repeats the arithmetic for three days in the same order and with the same widening. The
    // checks use EXPECT_EQ, not EXPECT_FLOAT_EQ, because a difference in the last bit is what this
    // test is meant to catch.
    const float board = static_cast<float>(3.0 * static_cast<double>(33.33f));
    EXPECT_EQ(a.boardCharge, board);
    const float discount =
        static_cast<float>(0.01 * static_cast<double>(7.5f) * static_cast<double>(board));
    EXPECT_EQ(a.discountAmount, discount);
    // The four stored floats are widened, combined in double and narrowed once, giving about
    // 92.39. Rounding after each step could end on a neighbouring float.
    EXPECT_EQ(a.finalBalance,
              static_cast<float>(static_cast<double>(board) - static_cast<double>(discount) +
                                 static_cast<double>(0.1f) - static_cast<double>(0.2f)));
}

// The values set beforehand show how far the calculation gets: the cat count, the cat flags and
// the arrival date are written, while the departure date and the board charge keep what they held.
TEST(Calculation, NoCatTickedStopsBeforeAnyAmount) {
    RateTable rates;
    rates.presentRates = {5, 8, 11, 12, 13, 14};
    AccountInputs in = OneCatInputs();
    in.catTicked = {};
    AccountRecord account;
    account.boardCharge = 99.0f;
    account.catsBoarded = 4;
    account.departureDate = "kept";
    const AccountCalculation result = CalculateAccount(in, rates, {}, account);
    EXPECT_EQ(result.status, CalculationStatus::NoCatsTicked);
    EXPECT_EQ(account.catsBoarded, 0);
    EXPECT_EQ(account.catNotBoarded, (std::array<std::int32_t, 6>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(account.arrivalDate, "01/03/05");
    EXPECT_EQ(account.departureDate, "kept");
    EXPECT_FLOAT_EQ(account.boardCharge, 99.0f);
    EXPECT_TRUE(result.visitIn.empty());
}

// The suffix needs three things together: sterling as the currency, the second EuroRate field set
// to 1, and an exchange rate that is not zero. Each of the later checks takes away one of them and
// expects empty text.
TEST(Calculation, EuroBalanceSuffixOnlyWhenItCanBeShown) {
    RateTable sterling;
    sterling.currency = kCurrencySterling;
    EuroRate shown{62.5f, 1};
    // The euro sign is the single byte 0x80, as in Windows-1252. The literal is broken after it so
    // that the digits of the amount are not read into the hex escape.
    EXPECT_EQ(EuroBalanceSuffix(sterling, shown, 100.0f),
              "     (\x80"
              "160.00)");
    EXPECT_EQ(EuroBalanceSuffix(sterling, EuroRate{62.5f, 0}, 100.0f), "");
    EXPECT_EQ(EuroBalanceSuffix(sterling, EuroRate{0.0f, 1}, 100.0f), "");
    RateTable dollars;
    dollars.currency = kCurrencyDollars;
    EXPECT_EQ(EuroBalanceSuffix(dollars, shown, 100.0f), "");
}

}  // namespace
}  // namespace pawlodge
