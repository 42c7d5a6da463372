#pragma once
// The demonstration cattery: a small boarding cattery of our own invention,
// described the way its front desk knows it (owners, cats, stays, notes),
// with every date counted back from the day the data set is written.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "store/establishment.h"
#include "store/rate_table.h"

namespace pawlodge::demo {

struct DemoCat {
    std::string name;
    std::string breed;
    std::string colour;
    int birthYear = 0;             // 0 = not known
    int sex = 0;                   // catSex code: 1 M, 2 F, 3 m (neutered), 4 f (neutered)
    int chipped = 0;               // 0 not stated, 1 no, 2 yes
    int insured = 0;               // 0 not stated, 1 no, 2 yes
    int vaccinatedMonthsAgo = -1;  // -1 = no vaccination recorded
};

// One stay. Days count both ends; the cattery charges per day.
struct DemoStay {
    int arrivalDaysAgo = 0;  // negative: still to come
    int days = 1;
    unsigned catsAway = 0;  // bit i set: cat slot i stayed at home
    std::string extrasText;
    std::string extrasAmount;
    std::string discountText;
    std::string discountPercent;
    std::string creditText;
    std::string creditAmount;
};

// The stay now on the arrival sheet (cats in residence or booked in).
struct DemoBooking {
    DemoStay stay;
    std::string arrivalTime;
    std::string departureTime;
    std::string labelHeading;
    std::string labelNote;
};

struct DemoDepartedCat {
    DemoCat cat;
    int departedDaysAgo = 0;
    std::string note;
    std::string reason;  // "Lost", "" (died), "Rehomed", "Unknown reason"
};

struct DemoOwner {
    std::string style;
    std::string firstName;
    std::string surname;
    std::array<std::string, 4> address;
    std::string telephone;
    std::string mobile;
    std::string email;
    std::string vet;
    std::vector<DemoCat> cats;
    std::array<std::string, 4> notes;  // a line starting "#R# " is printed in red
    std::array<std::string, 3> likes;
    std::array<std::string, 3> dislikes;
    int knownRating = 0;  // 0..10
    int registeredDaysAgo = 0;
    std::vector<DemoStay> accounts;  // issued, oldest first
    std::optional<DemoBooking> booking;
    std::vector<std::string> noteBook;  // the "Special Notes" page
    std::string autoMemo;               // CR LF between lines; empty = none
    std::vector<DemoDepartedCat> departedCats;
};

EstablishmentRecord DemoEstablishment();
EstablishmentExtra DemoEstablishmentExtra();
EuroRate DemoEuroRate();
// Sterling, charged per day; the present rates came in `rateRiseDaysAgo` days
// before the data set's day.
RateTable DemoRates();
inline constexpr int kRateRiseDaysAgo = 75;

// The active clients and the clients who no longer come.
std::vector<DemoOwner> DemoOwners();
std::vector<DemoOwner> DemoPastOwners();

// The number of the first account the demonstration cattery issued.
inline constexpr int kFirstAccountNumber = 1001;

}  // namespace pawlodge::demo
