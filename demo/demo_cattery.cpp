// The Willow Cattery: names, places, telephone numbers and e-mail addresses
// are made up (the numbers come from the ranges set aside for fiction).
#include "demo/demo_cattery.h"

// The tables below name only the fields a client has; the others keep their
// defaults on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace pawlodge::demo {

namespace {

// catSex codes
constexpr int kMale = 1;
// No cat in these tables uses a code 2, so the constants go from 1 to 3.
constexpr int kNeuteredMale = 3;
constexpr int kNeuteredFemale = 4;
// catChipped / catInsured codes
constexpr int kNo = 1;
// Neither code is 0, so a plain truth test would take kNo for yes; compare with the constants.
constexpr int kYes = 2;

}  // namespace

// Fields not set here keep the defaults of EstablishmentRecord. The cattery's name is written out
// again in chequesPayableTo and in the account note of DemoRates, so a change of name has to be
// made in all three places.
EstablishmentRecord DemoEstablishment() {
    EstablishmentRecord e;
    e.establishmentName = "The Willow Cattery";
    e.managerName = "Helen Marsh";
    e.addressLine1 = "Orchard Lane";
    e.addressLine2 = "Little Hadley";
    e.addressLine3 = "Hadleigh";
    e.addressLine4 = "HX9 4WL";
    e.telephone = "01632 960455";
    e.email = "bookings@willowcattery.example";
    e.vaccinationYears = "1";
    e.arrivalFootLine1 = "Please bring your cat's vaccination card with you.";
    e.arrivalFootLine2 = "Bedding and toys from home are welcome.";
    e.accountNames = "Helen & David Marsh";
    e.managerTextSize = "2";
    e.chequesPayableTo = "The Willow Cattery";
    e.chequesColour = "**RED**";
    // Held as text, so the leading zero is part of the value.
    e.colourSheets = "04";
    e.nameOnSheets = "CA2";
    return e;
}

EstablishmentExtra DemoEstablishmentExtra() {
    EstablishmentExtra extra;
    extra.nameColourIndex = 2;
    return extra;
}

EuroRate DemoEuroRate() {
    EuroRate rate;
    // Pence for one euro, not euros for one pound: at 85, the 14.50 of DemoRates is 1450 / 85,
    // about 17.06 euros.
    rate.euroInPence = 85.0f;
    rate.showEuros = 1;
    return rate;
}

RateTable DemoRates() {
    RateTable r;
    // Both rows hold six amounts, and each present rate is above the previous one at the same
    // position, from 14.50 against 13.50 to 55.00 against 52.00, so a charge shows which row it
    // came from. The amounts are whole or half units, which a float holds exactly.
    r.presentRates = {14.50f, 25.00f, 34.00f, 42.00f, 49.00f, 55.00f};
    r.previousRates = {13.50f, 23.50f, 32.00f, 39.50f, 46.00f, 52.00f};
    r.currency = kCurrencySterling;
    r.chargePerDay = 1;
    r.accountNote =
        "Thank you for choosing The Willow Cattery - we look forward to seeing you again!";
    return r;
}

// Builds the active owners in surname order. Registrations and stays are given in days before the
// present, so they move along with the date, while the years of the cats are fixed. Each owner's
// accounts run from oldest to newest, do not overlap and begin after the registration; keep to
// this when adding one. The first owner, for example, registered 700 days ago and stayed 400 days
// ago for 8 days, 210 days ago for 15 and 60 days ago for 7.
std::vector<DemoOwner> DemoOwners() {
    std::vector<DemoOwner> owners;

    // The booking's arrival of -4 days ago lies four days ahead, so this owner has a coming stay
    // besides three finished ones. Amounts such as the 6.00 for extras are text, unlike the float
    // rates.
    owners.push_back({
        .style = "Mrs",
        .firstName = "Sarah",
        .surname = "Abbott",
        .address = {"14 Mill Road", "Little Hadley", "Hadleigh", "HX9 3AB"},
        .telephone = "01632 960112",
        .mobile = "07700 900112",
        .email = "sarah.abbott@example.com",
        .vet = "Hadley Vets",
        .cats = {{"Pepper", "British SH", "Grey", 2019, kNeuteredFemale, kYes, kYes, 5},
                 {"Salt", "British SH", "White", 2019, kNeuteredMale, kYes, kYes, 5}},
        .notes = {"#R# Pepper: thyroid tablet every morning", "Salt is shy on the first day", "",
                  ""},
        .likes = {"Chicken", "Dreamies", ""},
        .dislikes = {"Fish", "", ""},
        .knownRating = 8,
        .registeredDaysAgo = 700,
        .accounts = {{.arrivalDaysAgo = 400, .days = 8},
                     {.arrivalDaysAgo = 210,
                      .days = 15,
                      .extrasText = "Medication (thyroid tablets)",
                      .extrasAmount = "6.00"},
                     {.arrivalDaysAgo = 60, .days = 7}},
        .booking = DemoBooking{.stay = {.arrivalDaysAgo = -4, .days = 10},
                               .arrivalTime = "10:00",
                               .departureTime = "16:30",
                               .labelHeading = "Pepper & Salt",
                               .labelNote = "Tablet with breakfast"},
        .noteBook = {"Pepper: one thyroid tablet with breakfast, hidden in a little chicken.",
                     "Salt is shy for the first day - leave him in his bed box.",
                     "Mrs Abbott prefers a text message to a telephone call."},
    });

    // The memo is one string made of two adjacent literals. Its line break comes from the \r\n
    // inside the first, not from the layout of the source.
    owners.push_back({
        .style = "Mr",
        .firstName = "Thomas",
        .surname = "Brennan",
        .address = {"The Old Forge", "Church Street", "Hadleigh", "HX9 2FG"},
        .telephone = "01632 960230",
        .mobile = "07700 900230",
        .email = "tom.brennan@example.org",
        .vet = "Orchard Vet Surgery",
        .cats = {{"Biscuit", "Maine Coon", "Red tabby", 2016, kNeuteredMale, kYes, kNo, 9}},
        .notes = {"Very friendly, loves a brush", "", "", ""},
        .likes = {"Felix pouches", "", ""},
        .knownRating = 9,
        .registeredDaysAgo = 1200,
        .accounts = {{.arrivalDaysAgo = 330, .days = 5},
                     {.arrivalDaysAgo = 150, .days = 10},
                     {.arrivalDaysAgo = 20, .days = 4}},
        .autoMemo = "Mr Brennan collects late on Fridays (after 6 pm).\r\n"
                    "Please leave the side gate unlocked for him.",
    });

    // Bit 0 of catsAway stands for the first cat, so 1u << 2, which is 4, marks the third, Lime,
    // and leaves the other two in the stay. The rise in rates has to fall within the nine days
    // that began 80 days ago; moving the stay or the rise on its own can lose this case.
    owners.push_back({
        .style = "Dr",
        .firstName = "Priya",
        .surname = "Chandra",
        .address = {"22 Beech Avenue", "Hadleigh", "HX9 1BE", ""},
        .telephone = "01632 960345",
        .mobile = "07700 900345",
        .email = "p.chandra@example.com",
        .vet = "Riverside Vets",
        .cats = {{"Mango", "Bengal", "Brown spotted", 2021, kNeuteredFemale, kYes, kYes, 3},
                 {"Kiwi", "Bengal", "Snow marble", 2021, kNeuteredMale, kYes, kYes, 3},
                 {"Lime", "Bengal", "Silver spotted", 2023, kNeuteredFemale, kYes, kYes, 3}},
        .notes = {"Very active - the large pen please", "", "", ""},
        .likes = {"Raw chicken", "", ""},
        .dislikes = {"Dry food", "", ""},
        .knownRating = 6,
        .registeredDaysAgo = 520,
        .accounts = {{.arrivalDaysAgo = 300,
                      .days = 14,
                      .discountText = "Long stay",
                      .discountPercent = "10"},
                     // Across the rate rise, with Lime at home.
                     {.arrivalDaysAgo = 80, .days = 9, .catsAway = 1u << 2}},
    });

    // The telephone is empty and only the mobile is given, the reverse of the owners whose mobile
    // is left out. Notes, likes and dislikes are not named and so take their defaults.
    owners.push_back({
        .style = "Ms",
        .firstName = "Joanna",
        .surname = "Davies",
        .address = {"Flat 3, Market House", "High Street", "Hadleigh", "HX9 5MH"},
        .telephone = "",
        .mobile = "07700 900458",
        .email = "jo.davies@example.net",
        .vet = "Hadley Vets",
        .cats = {{"Mittens", "Moggy", "Black and white", 2020, kNeuteredFemale, kYes, kNo, 8}},
        .knownRating = 3,
        .registeredDaysAgo = 60,
        .accounts = {{.arrivalDaysAgo = 45, .days = 3}},
    });

    // The two accounts are reduced in different ways, the older by a percentage and the newer by a
    // fixed credit. Each reason has its own amount field beside it, so change the two together.
    owners.push_back({
        .style = "Mr&Mrs",
        .firstName = "Gareth",
        .surname = "Evans",
        .address = {"Ty Gwyn", "Long Lane", "Upper Hadley", "HX8 7TG"},
        .telephone = "01632 960561",
        .mobile = "07700 900561",
        .email = "evans.tygwyn@example.com",
        .vet = "Orchard Vet Surgery",
        .cats = {{"Dai", "Moggy", "Ginger", 2015, kNeuteredMale, kYes, kNo, 10},
                 {"Megan", "Moggy", "Tabby", 2017, kNeuteredFemale, kYes, kNo, 10}},
        .notes = {"Megan and Dai share a pen", "", "", ""},
        .likes = {"Whiskas", "", ""},
        .knownRating = 7,
        .registeredDaysAgo = 1500,
        .accounts = {{.arrivalDaysAgo = 365,
                      .days = 21,
                      .discountText = "Three weeks",
                      .discountPercent = "10"},
                     {.arrivalDaysAgo = 100,
                      .days = 12,
                      .creditText = "Deposit paid",
                      .creditAmount = "20.00"}},
    });

    // The third notebook entry is two literals joined by the compiler because no comma stands
    // between them; a comma would make a fourth entry. The telephone number in it is plain text
    // and belongs to a relative, while the owner's own mobile is left out. The departed cat has a
    // list of its own and left 400 days ago, before the older of the two stays, so both accounts
    // concern Tabitha alone.
    owners.push_back({
        .style = "Mrs",
        .firstName = "Hilda",
        .surname = "Fairweather",
        .address = {"Rose Cottage", "Green Lane", "Little Hadley", "HX9 3GL"},
        .telephone = "01632 960677",
        .email = "",
        .vet = "Hadley Vets",
        .cats = {{"Tabitha", "Moggy", "Tortoiseshell", 2008, kNeuteredFemale, kNo, kNo, 2}},
        .notes = {"#R# Tabitha is deaf - approach from the front", "Soft food only", "", ""},
        .likes = {"Sheba", "Warm milk", ""},
        .dislikes = {"Biscuits", "", ""},
        .knownRating = 10,
        .registeredDaysAgo = 3000,
        .accounts = {{.arrivalDaysAgo = 250, .days = 6},
                     {.arrivalDaysAgo = 30,
                      .days = 6,
                      .extrasText = "Special diet",
                      .extrasAmount = "8.50"}},
        .noteBook = {"Tabitha is deaf; approach from the front so that she can see you.",
                     "Soft food only, warmed a little. Small meals four times a day.",
                     "Her daughter Karen (07700 900677) is the contact when Mrs Fairweather "
                     "cannot be reached."},
        .autoMemo = "Tabitha is 18. Please telephone Mrs Fairweather at once if she stops eating.",
        .departedCats = {{.cat = {"Sooty", "Moggy", "Black", 2006, kNeuteredMale, kNo, kNo, -1},
                          .departedDaysAgo = 400,
                          .note = "Came to us for fifteen years",
                          .reason = ""}},
    });

    // This address has three lines, so the postcode stands third and the fourth place is empty.
    // The last element of an address can therefore not be taken for the postcode.
    owners.push_back({
        .style = "Mr",
        .firstName = "Oliver",
        .surname = "Grant",
        .address = {"9 Station Road", "Hadleigh", "HX9 6SR", ""},
        .telephone = "01632 960784",
        .mobile = "07700 900784",
        .email = "oliver.grant@example.org",
        .vet = "Riverside Vets",
        // The vaccination is out of date: the arrival sheet says so.
        .cats = {{"Smudge", "Ragdoll", "Seal point", 2018, kNeuteredMale, kYes, kYes, 15}},
        .notes = {"Ask for the new vaccination card", "", "", ""},
        .knownRating = 4,
        .registeredDaysAgo = 400,
        .accounts = {{.arrivalDaysAgo = 180, .days = 4}},
    });

    // An arrival 3 days ago with 9 days booked puts the present inside the stay, whereas the first
    // owner's booking has yet to begin. Cutting the booking to fewer than 3 days would end the
    // residence. The account of 200 days ago is an earlier stay; the current one appears only as a
    // booking.
    owners.push_back({
        .style = "Miss",
        .firstName = "Lucy",
        .surname = "Hartley",
        .address = {"Hillside Farm", "Hadley Moor", "Upper Hadley", "HX8 2HF"},
        .telephone = "01632 960891",
        .mobile = "07700 900891",
        .email = "lucy@hillside-farm.example",
        .vet = "Orchard Vet Surgery",
        .cats = {{"Luna", "Moggy", "Grey tabby", 2022, kNeuteredFemale, kYes, kYes, 4},
                 {"Nova", "Moggy", "Grey tabby", 2022, kNeuteredFemale, kYes, kYes, 4},
                 {"Stella", "Moggy", "Tabby and white", 2022, kNeuteredFemale, kYes, kYes, 4},
                 {"Comet", "Moggy", "Black", 2022, kNeuteredMale, kYes, kYes, 4}},
        .notes = {"Litter mates - keep them together", "#R# Comet climbs: check the pen roof", "",
                  ""},
        .likes = {"Applaws", "", ""},
        .knownRating = 7,
        .registeredDaysAgo = 450,
        .accounts = {{.arrivalDaysAgo = 200, .days = 10}},
        // In residence now.
        .booking = DemoBooking{.stay = {.arrivalDaysAgo = 3, .days = 9},
                               .arrivalTime = "09:30",
                               .departureTime = "17:00",
                               .labelHeading = "The Hillside Four",
                               .labelNote = "Comet climbs!"},
        .noteBook = {"The four come from one litter: keep them together in the double pen.",
                     "Comet climbs - check the catch of the pen roof after every visit."},
    });

    // The owner without a history: accounts and booking are left out and the rating is 0. The
    // registration of 10 days ago has no stay after it. This is also the one cat with the code
    // kMale.
    owners.push_back({
        .style = "Mr",
        .firstName = "Ravi",
        .surname = "Iyer",
        .address = {"31 Willow Close", "Hadleigh", "HX9 1WC", ""},
        .telephone = "01632 960902",
        .mobile = "07700 900902",
        .email = "ravi.iyer@example.com",
        .vet = "Riverside Vets",
        .cats = {{"Simba", "Abyssinian", "Ruddy", 2024, kMale, kYes, kYes, 6}},
        .notes = {"First visit coming up", "", "", ""},
        .knownRating = 0,
        .registeredDaysAgo = 10,
    });

    // The newest account began 12 days ago and lasted 5 days, so it is over, and it is the most
    // recent finished stay in the list. The extra charge belongs to that account alone.
    owners.push_back({
        .style = "Mrs",
        .firstName = "Fiona",
        .surname = "MacLeod",
        .address = {"Glenview", "Moor Road", "Hadleigh", "HX9 8MR"},
        .telephone = "01632 960413",
        .mobile = "07700 900413",
        .email = "fiona.macleod@example.net",
        .vet = "Hadley Vets",
        .cats = {{"Hamish", "Scot Fold", "Cream", 2017, kNeuteredMale, kYes, kYes, 7},
                 {"Morag", "Scot Fold", "Blue", 2019, kNeuteredFemale, kYes, kYes, 7}},
        .notes = {"Hamish has his ears cleaned weekly", "", "", ""},
        .likes = {"Tuna", "Prawns", ""},
        .dislikes = {"Beef", "", ""},
        .knownRating = 8,
        .registeredDaysAgo = 900,
        .accounts =
            {{.arrivalDaysAgo = 420, .days = 7},
             {.arrivalDaysAgo = 120, .days = 7},
             {.arrivalDaysAgo = 12, .days = 5, .extrasText = "Grooming", .extrasAmount = "15.00"}},
    });

    // The apostrophe makes this the one surname here with a character that is not a letter. The
    // mobile is left out and takes its default.
    owners.push_back({
        .style = "Mr",
        .firstName = "Peter",
        .surname = "O'Brien",
        .address = {"2 Canal Cottages", "Wharf Lane", "Hadleigh", "HX9 4CW"},
        .telephone = "01632 960526",
        .email = "peter.obrien@example.org",
        .vet = "Riverside Vets",
        .cats = {{"Guinness", "Moggy", "Black", 2014, kNeuteredMale, kNo, kNo, 11}},
        .knownRating = 5,
        .registeredDaysAgo = 800,
        .accounts = {{.arrivalDaysAgo = 270, .days = 3}},
    });

    // The two accounts share a source line but are separate stays, 160 days ago for 8 days and 40
    // days ago for 5.
    owners.push_back({
        .style = "Ms",
        .firstName = "Zoe",
        .surname = "Whitfield",
        .address = {"The Granary", "Mill Lane", "Little Hadley", "HX9 3GR"},
        .telephone = "01632 960639",
        .mobile = "07700 900639",
        .email = "zoe.whitfield@example.com",
        .vet = "Orchard Vet Surgery",
        .cats = {{"Ziggy", "Siamese", "Chocolate point", 2020, kNeuteredMale, kYes, kYes, 6},
                 {"Marley", "Burmese", "Brown", 2021, kNeuteredMale, kYes, kYes, 6}},
        .notes = {"Ziggy talks a lot - he is fine!", "", "", ""},
        .likes = {"Lily's Kitchen", "", ""},
        .knownRating = 6,
        .registeredDaysAgo = 600,
        .accounts = {{.arrivalDaysAgo = 160, .days = 8}, {.arrivalDaysAgo = 40, .days = 5}},
    });

    return owners;
}

// Past owners use the same type as the active ones, and nothing in an entry marks it as past; only
// the list it is returned in does. An owner therefore belongs in one of the two lists, not both.
// The one here registered 2000 days ago, last stayed 560 days ago for 7 days and has no booking.
std::vector<DemoOwner> DemoPastOwners() {
    std::vector<DemoOwner> owners;
    owners.push_back({
        .style = "Mr",
        .firstName = "Alan",
        .surname = "Norris",
        .address = {"5 Quarry Row", "Hadleigh", "HX9 7QR", ""},
        .telephone = "01632 960748",
        .email = "alan.norris@example.net",
        .vet = "Hadley Vets",
        .cats = {{"Rusty", "Moggy", "Ginger", 2012, kNeuteredMale, kNo, kNo, 20}},
        .notes = {"Moved away", "", "", ""},
        .knownRating = 5,
        .registeredDaysAgo = 2000,
        .accounts = {{.arrivalDaysAgo = 560, .days = 7}},
    });
    return owners;
}

}  // namespace pawlodge::demo
