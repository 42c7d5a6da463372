/*
 * Holds the word lists from which made-up clients, cats, addresses and notes can be put together,
 * and hands each one out as a read-only span. The arrays are private to this source file; callers
 * reach them through the functions at the end, which need no set-up or call order and share no
 * changeable state. Text is single-byte Windows-1252, not UTF-8, so size() is also the number of
 * characters. Position matters to a caller that picks by index: inserting, removing or moving an
 * entry can change what the same seed produces.
 */
#include "bench/data_set_names.h"

namespace pawlodge::data_set {

namespace {

// Windows-1252 bytes: \xE9 e-acute, \xEB e-diaeresis, \xFC u-diaeresis,
// \xF6 o-diaeresis, \xE7 c-cedilla.
constexpr std::string_view kSurnames[] = {
    "Smith",       "Jones",     "Williams", "Taylor",    "Brown",     "Davies",     "Evans",
    "Wilson",      "Thomas",    "Johnson",  "Roberts",   "Robinson",  "Thompson",   "Wright",
    "Walker",      "White",     "Edwards",  "Hughes",    "Green",     "Hall",       "Lewis",
    "Harris",      "Clarke",    "Patel",    "Jackson",   "Wood",      "Turner",     "Martin",
    "Cooper",      "Hill",      "Ward",     "Morris",    "Moore",     "Clark",      "Lee",
    "King",        "Baker",     "Harrison", "Morgan",    "Allen",     "James",      "Scott",
    "Phillips",    "Watson",    "Davis",    "Parker",    "Price",     "Bennett",    "Young",
    "Griffiths",   "Mitchell",  "Kelly",    "Cook",      "Carter",    "Richardson", "Bailey",
    "Collins",     "Bell",      "Shaw",     "Murphy",    "Miller",    "Cox",        "Richards",
    "Khan",        "Marshall",  "Anderson", "Simpson",   "Ellis",     "Adams",      "Singh",
    "Begum",       "Wilkinson", "Foster",   "Chapman",   "Powell",    "Webb",       "Rogers",
    "Gray",        "Mason",     "Ali",      "Hunt",      "Hussain",   "Campbell",   "Matthews",
    "Owen",        "Palmer",    "Holmes",   "Mills",     "Barnes",    "Knight",     "Lloyd",
    "Butler",      "Russell",   "Barker",   "Fisher",    "Stevens",   "Jenkins",    "Murray",
    "Dixon",       "Harvey",    "Graham",   "Pearson",   "Ahmed",     "Fletcher",   "Walsh",
    "Kaur",        "Gibson",    "Howard",   "Andrews",   "Stewart",   "Elliott",    "Reynolds",
    "Saunders",    "Payne",     "Fox",      "Ford",      "Pearce",    "Day",        "Brooks",
    "West",        "Lawrence",  "Cole",     "Atkinson",  "Bradley",   "Spencer",    "Gill",
    "Dawson",      "Ball",      "Burton",   "O'Brien",   "Watts",     "Rose",       "Booth",
    "Perry",       "Ryan",      "Grant",    "Wells",     "Armstrong", "Francis",    "Rees",
    "Hayes",       "Hart",      "Hudson",   "Newman",    "Barrett",   "Webster",    "Hunter",
    "Gregory",     "Carr",      "Lowe",     "Page",      "Marsh",     "Lee-Jones",  "M\xFCller",
    "Fran\xE7ois", "Sch\xF6n",  "de Vere",  "Woodfield", "Lockwood",
};

// 80 names. A few, such as James and Graham, are surnames too, so one client may carry the same
// word twice. An accented byte needs care when letters follow it: a \x escape takes in every hex
// digit after it, so a, b, c, d, e or f straight after would become part of the number.
constexpr std::string_view kFirstNames[] = {
    "Margaret", "Susan",   "David",      "John",      "Patricia", "Elizabeth", "Peter",
    "Jean",     "Michael", "Linda",      "Christine", "Robert",   "Anne",      "Barbara",
    "Richard",  "Sarah",   "Mary",       "Helen",     "Paul",     "Jennifer",  "Alan",
    "Janet",    "Karen",   "Andrew",     "Julie",     "Sandra",   "Brian",     "Pauline",
    "Gillian",  "Stephen", "Carol",      "Ian",       "Alison",   "Jane",      "Emma",
    "Claire",   "Mark",    "Lesley",     "Kevin",     "Rachel",   "Nicola",    "Joan",
    "Graham",   "Wendy",   "Jacqueline", "Diane",     "Colin",    "Lisa",      "Valerie",
    "Keith",    "Sheila",  "Angela",     "Trevor",    "Maureen",  "Gordon",    "Brenda",
    "Joyce",    "Derek",   "Dorothy",    "Ruth",      "Hannah",   "Sophie",    "James",
    "Amelia",   "Oliver",  "Chlo\xEB",   "Zo\xEB",    "Ren\xE9",  "Priya",     "Aisha",
    "Mohammed", "Wei",     "Siobhan",    "Niamh",     "Gareth",   "Rhys",      "Fiona",
    "Morag",    "Hamish",  "Bryony",
};

// "Mr & Mrs" is one style for a couple, with spaces and an ampersand inside it, so code that
// splits a full name at the first space would cut it.
constexpr std::string_view kStyles[] = {
    "Mrs", "Mr", "Ms", "Miss", "Dr", "Mr & Mrs", "Rev", "Prof", "Mx", "Lady",
};

// 176 different names, fewer than the 200 the data set test asks for, so CatNameSyllables has to
// supply the rest. "Ren\xE9" and "e" are two pieces of one entry: written together, the escape
// would read on into the e and no longer fit a byte. No comma may come between them, or they
// become two cats. Besides the bytes listed above, \xEE is i-circumflex and \xEF is i-diaeresis.
constexpr std::string_view kCatNames[] = {
    "Tigger",
    "Smudge",
    "Molly",
    "Charlie",
    "Oscar",
    "Poppy",
    "Felix",
    "Misty",
    "Tilly",
    "Millie",
    "Sooty",
    "Jasper",
    "Lucky",
    "Daisy",
    "Bella",
    "Lily",
    "Max",
    "Ginger",
    "Sam",
    "Puss",
    "Fluffy",
    "Tiddles",
    "Kitty",
    "Thomas",
    "Oliver",
    "Rosie",
    "Simba",
    "Leo",
    "Alfie",
    "Coco",
    "Milo",
    "Luna",
    "Willow",
    "Pepper",
    "Toby",
    "Sophie",
    "Harry",
    "Bob",
    "Tom",
    "Tommy",
    "BigTom",
    "Sylvester",
    "Garfield",
    "Marmite",
    "Biscuit",
    "Muffin",
    "Pickle",
    "Bramble",
    "Maisie",
    "Phoebe",
    "Lola",
    "Ruby",
    "Holly",
    "Angel",
    "Shadow",
    "Socks",
    "Mittens",
    "Boots",
    "Patch",
    "Dusty",
    "Sandy",
    "Honey",
    "Treacle",
    "Toffee",
    "Fudge",
    "Pudding",
    "Nutmeg",
    "Cinnamon",
    "Saffron",
    "Basil",
    "Sage",
    "Pumpkin",
    "Peanut",
    "Noodle",
    "Mango",
    "Kiwi",
    "Olive",
    "Bean",
    "Pip",
    "Pixie",
    "Minnie",
    "Mickey",
    "Jess",
    "Bonnie",
    "Clyde",
    "Bertie",
    "Archie",
    "George",
    "Freddie",
    "Henry",
    "Monty",
    "Rufus",
    "Winston",
    "Murphy",
    "Merlin",
    "Marley",
    "Mog",
    "Moggy",
    "Suki",
    "Yoshi",
    "Mochi",
    "Sushi",
    "Tofu",
    "Nala",
    "Cleo",
    "Isis",
    "Salem",
    "Binx",
    "Jinx",
    "Pounce",
    "Whiskers",
    "Snowy",
    "Snowball",
    "Frosty",
    "Blue",
    "Smokey",
    "Storm",
    "Thunder",
    "Flash",
    "Dash",
    "Zorro",
    "Bandit",
    "Tiger",
    "Tigs",
    "Stripes",
    "Spots",
    "Dotty",
    "Freckles",
    "Buttons",
    "Bubbles",
    "Tinkerbell",
    "Duchess",
    "Princess",
    "Queenie",
    "Duke",
    "Baron",
    "Earl",
    "Prince",
    "Kaiser",
    "Napoleon",
    "Cromwell",
    "Nelson",
    "Wellington",
    "Churchill",
    "Hobbes",
    "Calvin",
    "Tintin",
    "Snoopy",
    "Paddington",
    "Rupert",
    "Bagpuss",
    "Dougal",
    "Zebedee",
    "Florence",
    "Ermintrude",
    "Brian",
    "Pebbles",
    "Rocky",
    "Flint",
    "Slate",
    "Amber",
    "Jade",
    "Opal",
    "Pearl",
    "Coral",
    "Sapphire",
    "Onyx",
    "Jet",
    "Zo\xEB",
    "Ren\xE9"
    "e",
    "Beno\xEEt",
    "Chlo\xEB",
    "Fran\xE7oise",
    "Jos\xE9",
    "Sm\xF6rg",
    "Ma\xEFs",
};

// Pieces for making up further cat names. The 24 syllables give 24 * 24 = 576 ordered pairs; with
// the 176 fixed names that could exceed the 600 different names the test allows, so the limit
// rests on how names are drawn, not on these lists. Each piece starts with a capital, so a plain
// join of two has a capital in the middle, as in "MoKi".
constexpr std::string_view kSyllables[] = {
    "Ba", "Be", "Bo", "Ca", "Co", "Da", "Fi", "Fu", "Ga", "Ki", "La", "Lu",
    "Ma", "Mi", "Mo", "Na", "Pi", "Po", "Ru", "Sa", "Ti", "To", "Wi", "Zu",
};

// Some breeds are shortened, and the longest, "Norw Forest", has 11 characters. Check the width of
// the record's breed field before adding a longer one or spelling one out in full.
constexpr std::string_view kBreeds[] = {
    "Moggy",       "DSH",     "DLH",        "Persian",    "Siamese",    "Burmese",
    "Bengal",      "Ragdoll", "Maine Coon", "British SH", "Russian Bl", "Abyssinian",
    "Birman",      "Sphynx",  "Devon Rex",  "Cornish Rx", "Manx",       "Tonkinese",
    "Norw Forest", "Exotic",  "Havana",     "Korat",      "Somali",     "Oriental",
};

// Several entries contain others, as "Ginger Tabby" contains both "Ginger" and "Tabby", so a
// search by part of a colour can meet more than one. The longest have 14 characters.
constexpr std::string_view kColours[] = {
    "Black",          "White",          "Black & White", "Ginger",      "Tabby",
    "Tortoiseshell",  "Grey",           "Blue",          "Cream",       "Ginger Tabby",
    "Silver Tabby",   "Tabby & White",  "Calico",        "Seal Point",  "Blue Point",
    "Lilac Point",    "Chocolate",      "Cinnamon",      "Brown Tabby", "Smoke",
    "Tortie & White", "Ginger & White", "Red",           "Fawn",        "Black Smoke",
    "Marmalade",      "Blue Cream",     "Golden",
};

// Street names only, with no house number; a caller that wants a full address line adds the number
// itself. The longest, "St Mary's Close", has 15 characters before that. Two entries hold an
// apostrophe.
constexpr std::string_view kStreets[] = {
    "High Street",    "Church Lane",     "Station Road",  "Mill Lane",     "The Green",
    "Park Road",      "Victoria Road",   "Manor Close",   "Orchard Way",   "Queens Road",
    "School Lane",    "New Road",        "Kings Avenue",  "Chapel Street", "The Crescent",
    "Elm Grove",      "Oak Tree Drive",  "Willow Walk",   "Meadow View",   "Ash Close",
    "Beech Avenue",   "Cherry Tree Rd",  "Hawthorn Way",  "Larch Rise",    "Mulberry Court",
    "Bridge Street",  "Market Place",    "Castle Hill",   "Abbey Road",    "Priory Lane",
    "St John's Road", "St Mary's Close", "Windmill Hill", "Water Lane",    "Brook Street",
    "Heather Drive",  "Foxglove Lane",   "Primrose Hill", "Bluebell Way",  "Thistle Row",
};

// Single words of at most 11 characters, with no county or postcode.
constexpr std::string_view kTowns[] = {
    "Ashford",   "Bexhill",    "Canterbury", "Dover",       "Eastbourne", "Faversham",
    "Gravesend", "Hastings",   "Hythe",      "Maidstone",   "Margate",    "Rochester",
    "Rye",       "Sandwich",   "Sevenoaks",  "Tenterden",   "Tonbridge",  "Whitstable",
    "Deal",      "Folkestone", "Lewes",      "Crowborough", "Uckfield",   "Wadhurst",
};

// Practice names mixed with one vet's own name, all at most 15 characters, so the text doesn't
// always contain the word "Vet".
constexpr std::string_view kVets[] = {
    "Abbey Vets",      "Castle Vets", "Dr Patel",     "Greenfields Vet",
    "Hillside Vets",   "Medivet",     "Orchard Vets", "Park Vet Group",
    "St Francis Vets", "Town Vets",   "Vets4Pets",    "Willows Vets",
};

// Makes and plain foods stand side by side, at most 11 characters each. An entry may hold a space,
// so a list of foods needs some other separator if it is to be split again.
constexpr std::string_view kFoods[] = {
    "Whiskas", "Felix",  "Sheba",  "Iams",     "Royal Canin", "Hills",    "Tuna",   "Chicken",
    "Fish",    "Prawns", "Milk",   "Dry food", "Pouches",     "Gravy",    "Jelly",  "Beef",
    "Lamb",    "Turkey", "Salmon", "Cat milk", "Dreamies",    "Biscuits", "Cheese", "Liver",
};

// One-line notes without line breaks. Three of the 16 begin with the literal mark #R#; keep it in
// the first column and spelt exactly so, because code that looks for a prefix would miss it
// anywhere else.
constexpr std::string_view kNoteLines[] = {
    "#R# Diabetic - insulin twice daily, dose in fridge",
    "Bites when picked up - handle with care",
    "Owner phones every evening",
    "Likes a heated pad in winter",
    "#R# Allergic to penicillin",
    "Shy for the first day, then fine",
    "Brings own bedding and toys",
    "Pay by cheque, account to Mrs",
    "Collects on Sundays only by arrangement",
    "Sharing a pen with her sister is fine",
    "Needs worming tablet on arrival",
    "#R# Hyperthyroid - one tablet each morning",
    "Key-holder neighbour: see address line 4",
    "Very vocal at night",
    "Grooming needed every other day",
    "Pensioner discount agreed",
};

// Whole memo texts, not lines to be joined. The second holds its own \r\n, giving a memo of two
// lines, and no text ends with a break. The last entry is empty on purpose of the list's range: a
// caller that draws it gets a memo with no text, so empty must not be read as "no entry".
constexpr std::string_view kMemos[] = {
    "Owner still owes for the last stay - please ask politely.",
    "New vet since the spring: check the vaccination card.\r\nAsk about the new address.",
    "Remember the insulin pen is in the owner's bag.",
    "Daughter will collect this time, not the owner.",
    "Two cats only this time; the third is at the vet.",
    "Return the blue blanket left at the last stay.",
    "Wants a photograph sent by e-mail during the stay.",
    "",
};

// Single lines for building a longer note. None holds a line break, so whoever joins them adds the
// \r\n that the test expects at the end of every NTS file. The two empty entries make blank lines,
// and the two leading spaces under "Medication:" are an indent, so don't trim or drop them.
constexpr std::string_view kNoteBookLines[] = {
    "First came to us as a kitten with her mother.",
    "Always books the corner pen with the window.",
    "",
    "Medication:",
    "  half a tablet in food each morning, crushed",
    "  ear drops on Tuesdays and Fridays",
    "Diet: no dry food at all, wet food only.",
    "Has been known to escape through the pen door - check the latch twice.",
    "Family away every August for three weeks.",
    "Vet's emergency number is on the card in the office.",
    "Gets on well with other cats, but not with dogs passing the window.",
    "Coat mats easily; brush gently behind the ears.",
    "Likes the radio on low during the day.",
    "Owner asked for a daily e-mail with news.",
    "",
    "Paid deposit for Christmas stay.",
    "Insurance: policy number in the client file.",
    "Sleeps most of the day, plays late in the evening.",
    "Will only drink from a bowl, never from the fountain.",
    "Very nervous of the hair dryer.",
};

}  // namespace

// The array turns into a span over all its entries without copying. Both the array and the
// literals last as long as the program, so a caller may keep the span or any view taken from it.
// The same holds for the functions below.
std::span<const std::string_view> Surnames() {
    return kSurnames;
}
std::span<const std::string_view> FirstNames() {
    return kFirstNames;
}
std::span<const std::string_view> Styles() {
    return kStyles;
}
std::span<const std::string_view> CatNames() {
    return kCatNames;
}
// Parts of names, not names: an entry used alone would give a cat called "Ba" or "Zu".
std::span<const std::string_view> CatNameSyllables() {
    return kSyllables;
}
std::span<const std::string_view> CatBreeds() {
    return kBreeds;
}
std::span<const std::string_view> CatColours() {
    return kColours;
}
std::span<const std::string_view> Streets() {
    return kStreets;
}
std::span<const std::string_view> Towns() {
    return kTowns;
}
std::span<const std::string_view> Vets() {
    return kVets;
}
std::span<const std::string_view> Foods() {
    return kFoods;
}
std::span<const std::string_view> NoteLines() {
    return kNoteLines;
}
// Unlike the entries of NoteLines and NoteBookLines, one of these may span more than one line, so
// count lines in the text and not in the span.
std::span<const std::string_view> MemoTexts() {
    return kMemos;
}
// The entries are in no fixed sequence that forms one note. Taken by separate draws, the indented
// lines can land without "Medication:" above them, and the same line can come up twice.
std::span<const std::string_view> NoteBookLines() {
    return kNoteBookLines;
}

}  // namespace pawlodge::data_set
