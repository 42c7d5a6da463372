// The address books of "Client Lists": their lines, which clients they
// print in which colour, the page header on every page, the paging and the
// people list's refusals.
#include "sheets/client_lists.h"

#include "sheets/cat_table.h"
#include "sheets/name_order.h"

#include <algorithm>

#include "store/client_record_layout.h"
#include "tests/sheets/sheets_fixture.h"
#include "ui/collator.h"

namespace pawlodge::testing {
namespace {

// Client(7) is "Client007" with the file stem "C0000007". Telephone, address, vet and mobile are
// not set, which is why the lists below show bare separators and "{}" after the cat.
ClientRecord Client(int n, bool inactive = false) {
    char surname[32];
    char stem[32];
    std::snprintf(surname, sizeof surname, "Client%03d", n);
    std::snprintf(stem, sizeof stem, "C%07d", n);
    ClientRecord c = MakeClient(surname, "Al", stem);
    c.inactive = inactive ? 1 : 0;
    c.catName[0] = "Puss";
    return c;
}

// Numbered from 1 and padded to three digits, so the clients already stand in name order and a
// test can tell from the number alone who begins or ends a page.
std::vector<ClientRecord> Clients(int count) {
    std::vector<ClientRecord> clients;
    for (int n = 1; n <= count; ++n) {
        clients.push_back(Client(n));
    }
    return clients;
}

TEST(ClientListLines, PiecesAndWholeLines) {
    ClientRecord c = MakeClient("Smith", "Jo", "SMITH001");
    c.telephone = "0123";
    c.vet = "Vets R Us";
    c.address = {"2 High St", "", "Leeds", ""};
    c.catName = {"Tom", "", "Kit", "Bob", "", ""};
    // The mobile number ends before the "::"; what follows it is not printed.
    c.mobile = "07700 1::x";
    EXPECT_EQ(MobilePart(ListedClientOf(c)), "Mob:07700 1");
    // Empty address lines are dropped along with their comma, so no double comma appears between
    // "2 High St" and "Leeds".
    EXPECT_EQ(AddressPart(ListedClientOf(c)), "2 High St,Leeds");
    EXPECT_EQ(PeopleListLine(ListedClientOf(c)),
              "Smith Jo   (Tom,Kit,Bob) 0123, Mob:07700 1, 2 High St,Leeds {Vets R Us}");
    // The entry's cat first; a "," after another cat when the next slot
    // holds a name.
    EXPECT_EQ(CatListLine("Tom", ListedClientOf(c)),
              "Tom, Kit,Bob   (Jo Smith)  0123,  Mob:07700 1, 2 High St,Leeds {Vets R Us}");
    // The slots hold Tom, nothing, Kit, Bob. Tom is followed by an empty slot and gets no comma,
    // Kit is skipped as the entry's own cat, and Bob ends the names: "TomBob".
    EXPECT_EQ(CatListLine("Kit", ListedClientOf(c)),
              "Kit, TomBob   (Jo Smith)  0123,  Mob:07700 1, 2 High St,Leeds {Vets R Us}");
    // Kit's next slot holds Bob, so Kit keeps its comma although Bob is the entry's own cat and is
    // not repeated: "TomKit,".
    EXPECT_EQ(CatListLine("Bob", ListedClientOf(c)),
              "Bob, TomKit,   (Jo Smith)  0123,  Mob:07700 1, 2 High St,Leeds {Vets R Us}");

    // A mobile of one character is left out; four full address lines have
    // no trailing separator.
    c.mobile = "7::";
    c.address = {"a", "b", "c", "d"};
    EXPECT_EQ(MobilePart(ListedClientOf(c)), "");
    EXPECT_EQ(AddressPart(ListedClientOf(c)), "a,b,c,d");
    c.mobile = "";
    EXPECT_EQ(MobilePart(ListedClientOf(c)), "");

    // Cut to 110 characters.
    c.address = {std::string(36, 'a'), std::string(36, 'b'), std::string(36, 'c'), ""};
    // The three address lines and their two commas alone make 3 * 36 + 2 = 110 characters, so with
    // the names in front the cut falls inside the address and the vet is lost.
    EXPECT_EQ(PeopleListLine(ListedClientOf(c)).size(), kClientListLineMax);
    EXPECT_EQ(CatListLine("Tom", ListedClientOf(c)).size(), kClientListLineMax);
}

// ClientLineCode makes two decisions in one: the layout code it returns sets the colour of the
// line, and an empty code means that the client is not listed.
TEST(ClientListLines, WhichClientsAndTheirColour) {
    ClientRecord active = MakeClient("A", "a", "A");
    ClientRecord inactive = MakeClient("B", "b", "B");
    inactive.inactive = 1;
    struct Case {
        bool includeActive;
        bool includeInactive;
        std::string_view active;
        std::string_view inactive;
    } cases[] = {
        {true, true, kActiveClientCode, kInactiveClientCode},
        {true, false, kActiveClientCode, ""},
        {false, true, "", kInactiveClientCode},
        {false, false, "", ""},
    };
    // Each choice is tried on both clients, so a tick for one kind must not let the other kind in.
    for (const Case& c : cases) {
        ClientListOptions options;
        options.includeActive = c.includeActive;
        options.includeInactive = c.includeInactive;
        EXPECT_EQ(ClientLineCode(active.inactive, options), c.active);
        EXPECT_EQ(ClientLineCode(inactive.inactive, options), c.inactive);
    }
}

// The fields the lists read from a record file are those the codec writes,
// also from a file cut short.
TEST(ListedClientFields, ReadFromTheFileAsTheCodecWritesThem) {
    ClientRecord c = MakeClient("Smith", "Jo", "SMITH001");
    c.telephone = "0123";
    c.vet = "Vets R Us";
    c.mobile = "07700 1::";
    c.address = {"a1", "a2", "a3", "a4"};
    c.catName = {"c1", "c2", "c3", "c4", "c5", "c6"};
    // Colour and e-mail are not compared below. They are filled so that their text would show up
    // in a field read from the wrong place.
    c.catColour = {"x", "x", "x", "x", "x", "x"};
    c.email = "e@x";
    c.inactive = 1;
    // The same client goes two ways, through the encoded bytes and straight from the record, and
    // both must give equal fields.
    const std::string bytes = EncodeClientRecord(c);
    const ListedClient fromFile = ListedClientOf(bytes);
    const ListedClient fromRecord = ListedClientOf(c);
    EXPECT_EQ(fromFile.firstName, fromRecord.firstName);
    EXPECT_EQ(fromFile.surname, fromRecord.surname);
    EXPECT_EQ(fromFile.telephone, fromRecord.telephone);
    EXPECT_EQ(fromFile.vet, fromRecord.vet);
    EXPECT_EQ(fromFile.mobile, fromRecord.mobile);
    EXPECT_EQ(fromFile.address, fromRecord.address);
    EXPECT_EQ(fromFile.catName, fromRecord.catName);
    EXPECT_EQ(fromFile.inactive, 1);

    // The last byte kept is the first character of the second cat's name. A field cut in the
    // middle yields what is left of it, here "c" of "c2", and one that lies wholly past the end
    // reads as empty or 0.
    const std::string shortFile = bytes.substr(0, client_record_layout::kCatNameAt + 14);
    const ListedClient cut = ListedClientOf(shortFile);
    EXPECT_EQ(cut.catName[0], "c1");
    EXPECT_EQ(cut.catName[1], "c");
    EXPECT_EQ(cut.catName[2], "");
    EXPECT_EQ(cut.mobile, "");
    EXPECT_EQ(cut.inactive, 0);
}

// The table comes out as a stable sort of every cat by name would leave it,
// names the collator holds equal ("Mr-T" and "MrT") in register order.
TEST(CatTable, SameAsAStableSortOfEveryCat) {
    const auto collator = MakeNameCollator();
    // The test of equal names rests on this pair. If the collator told them apart, the register
    // order of ties would go unchecked, so the test stops here.
    ASSERT_EQ(collator->Compare("Mr-T", "MrT"), 0);
    // One row for each client, in register order. The rows include an empty slot between two cats
    // and a client with no cats, neither of which may give an entry.
    const std::vector<std::vector<std::string>> cats = {
        {"Tom", "Mr-T", "bob"}, {"MrT", "Tom", "Bob"}, {"Zed"}, {"Mr-T", "MrT", "tom"},
        {"Bob", "", "Alf"},     {"Mr T", "Tom"},       {},
    };
    std::vector<ClientRecord> records;
    std::vector<int> positions;
    std::vector<CatTableEntry> expected;
    for (std::size_t k = 0; k < cats.size(); ++k) {
        ClientRecord record;
        for (std::size_t s = 0; s < cats[k].size(); ++s) {
            record.catName[s] = cats[k][s];
            if (!cats[k][s].empty()) {
                // Positions start at 3 so that they differ from the index in the vector: a table
                // that returned the index would fail. The equal names must come out as "Mr-T" 3,
                // "MrT" 4, "Mr-T" 6, "MrT" 6.
                expected.push_back({cats[k][s], static_cast<int>(k) + 3});
            }
        }
        records.push_back(record);
        positions.push_back(static_cast<int>(k) + 3);
    }
    // Entries were added client by client and slot by slot, and only a stable sort keeps that
    // order among equal names.
    std::stable_sort(expected.begin(), expected.end(), [&](const auto& a, const auto& b) {
        return collator->Compare(a.catName, b.catName) < 0;
    });
    std::vector<ListedClient> clients;
    for (const ClientRecord& record : records) {
        clients.push_back(ListedClientOf(record));
    }
    // Clients and positions run in parallel: the entry at k in one belongs to the entry at k in
    // the other.
    const std::vector<CatTableEntry> table = SortedCatTable(*collator, clients, positions);
    ASSERT_EQ(table.size(), expected.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].catName, expected[i].catName) << i;
        EXPECT_EQ(table[i].position, expected[i].position) << i;
    }
}

// The collator's order of names whichever way their bytes lie: accents,
// letter case, punctuation the collator passes over, digits, long names.
TEST(CatTable, CollatedOrderIsTheCollatorsOrder) {
    const auto collator = MakeNameCollator();
    // Some literals are split after a hex escape because the next letter would be read as one more
    // hex digit, as the "c" of "clair" would be.
    const std::vector<std::string> owned = {"Zoe",
                                            "\xc9"
                                            "mile",
                                            "emile",
                                            "Emile",
                                            "Mr-T",
                                            "MrT",
                                            "mr t",
                                            "Tom",
                                            "tom",
                                            "TOM",
                                            "10cats",
                                            "9lives",
                                            "Ab",
                                            "ab",
                                            "a b",
                                            "\xe9"
                                            "clair",
                                            "Eclair",
                                            "Zz",
                                            "Zo\xeb",
                                            "",
                                            "O'Malley",
                                            "Omalley",
                                            "Max",
                                            "MaxwellTheGreatCat",
                                            "MaxwellTheGreatCau",
                                            "\xdf"
                                            "a",
                                            "ssa",
                                            "Bj\xf6rn",
                                            "Bjorn",
                                            "Bella",
                                            "bella"};
    // These are views into the strings of owned, which must stay alive and unchanged while names
    // is used.
    std::vector<std::string_view> names(owned.begin(), owned.end());
    // The result holds indices into names, not the names themselves.
    const std::vector<int> order = CollatedOrder(*collator, names);
    ASSERT_EQ(order.size(), names.size());
    std::vector<int> seen(names.size(), 0);
    for (std::size_t i = 0; i < order.size(); ++i) {
        ++seen[static_cast<std::size_t>(order[i])];
        if (i > 0) {
            // Neighbours may compare equal, so this test does not fix the order of ties; the
            // stable sort test above does that for the table.
            EXPECT_LE(collator->Compare(names[static_cast<std::size_t>(order[i - 1])],
                                        names[static_cast<std::size_t>(order[i])]),
                      0)
                << owned[static_cast<std::size_t>(order[i - 1])] << " before "
                << owned[static_cast<std::size_t>(order[i])];
        }
    }
    // Every index must occur exactly once. Without this check, an order that repeated one name
    // throughout would pass the comparison of neighbours.
    EXPECT_EQ(seen, std::vector<int>(names.size(), 1));
}

// The table tells, as the entries come, which one will end the sorted
// table: its client becomes the current one after the list.
TEST(CatTable, KnowsWhichEntryEndsTheTable) {
    const auto collator = MakeNameCollator();
    const std::vector<std::vector<std::string>> cats = {
        {"Max", "Zed"}, {"Abe"}, {"zed", "Bob"}, {"Zed"}, {"Amy"}, {"Z-ed"}, {"Cy"}};
    // Entries are added in register order, since among equal names the one added later sorts
    // later.
    CatTable table(*collator);
    int lastClient = -1;
    for (std::size_t k = 0; k < cats.size(); ++k) {
        for (std::size_t slot = 0; slot < cats[k].size(); ++slot) {
            table.Add(static_cast<int>(k), static_cast<int>(slot), cats[k][slot]);
            // The answer concerns the entry just added, so it has to be asked after each Add, and
            // the last yes wins. "Max" and then "Zed" take the lead for client 0, the second "Zed"
            // for client 3 and "Z-ed" for client 5; "Cy" comes after them and changes nothing.
            if (table.AddedLastSortsLast()) {
                lastClient = static_cast<int>(k);
            }
        }
    }
    const std::vector<CatPlace> sorted = table.Sorted();
    ASSERT_EQ(sorted.size(), 9u);
    EXPECT_EQ(sorted.back().client, lastClient);
    EXPECT_EQ(lastClient, 5);  // "Z-ed" equals "Zed" for the collator and comes last
}

class ClientListsTest : public SheetsTest {
  protected:
    // The Client Lists dialog with these clicks, then OK.
    static std::string Lists(const std::string& clicks) {
        // Each click must be a whole script line, indented by two spaces and ended by a line
        // break, because the OK is appended directly. With no clicks the dialog's defaults are
        // accepted, and the caller goes on with the print or message it expects.
        return "command 11878\ndialog \"Client Lists (Printing Jobs)\"\n" + clicks + "  press 1\n";
    }
};

// The other tests click only what differs from these defaults: 103 for A4 in place of A5, 101 for
// the cat list in place of the people list, 110 to add inactive clients and 111 to leave out
// active ones.
TEST_F(ClientListsTest, DialogOpensWithTheClientOrderOnA5) {
    WriteDataSet({});
    Run(R"robot(command 11878
dialog 74
  expect 102 ticked
  expect 103 unticked
  expect 104 ticked
  expect 101 unticked
  expect 110 unticked
  expect 111 ticked
  press 9
  dialog "All about print Jobs"
    cancel
  press 2
)robot");
}

// An A4 page has 4 heading lines and room for 70 clients, so 71 clients give 74 lines and then 5.
// The heading is repeated on the second page, but the print dialog is not.
TEST_F(ClientListsTest, PeopleListOnA4PagesAtSeventy) {
    WriteDataSet(Clients(71));
    const RobotResult r = Run(Lists("  tick 103\n") + R"robot(print "people list" dialog
lines 74
line 0 "3, 2, 0, 1, n, 000, A" " "
line 1 "3, 2, 0, 1, n, 000, A" " "
line 2 "3, 2, 0, 1, n, 000, A" "As on Friday 18/12/2026"
line 3 "3, 2, 0, 1, n, 000, A" " "
line 4 "5, 2, 0, 1, n, 000, A" "Client001 Al   (Puss) , ,  {}"
line 73 "5, 2, 0, 1, n, 000, A" "Client070 Al   (Puss) , ,  {}"
print "people list" nodialog
lines 5
line 2 "3, 2, 0, 1, n, 000, A" "As on Friday 18/12/2026"
line 4 "5, 2, 0, 1, n, 000, A" "Client071 Al   (Puss) , ,  {}"
)robot");
    EXPECT_EQ(r.jobs.size(), 2u);
}

// An A5 page takes 30 clients below its 4 heading lines. As 60 clients fill two pages exactly, a
// page begun too early would show as a third job.
TEST_F(ClientListsTest, PagesOfExactlyFullLengthLeaveNoBlankSheet) {
    WriteDataSet(Clients(60));
    const RobotResult r = Run(Lists("") + R"robot(print "people list" dialog
lines 34
print "people list" nodialog
lines 34
)robot");
    EXPECT_EQ(r.jobs.size(), 2u);
}

TEST_F(ClientListsTest, ActiveAndInactiveClients) {
    // The date is needed as soon as inactive clients are ticked, and it also appears in the line
    // that explains the blue colour.
    rates.inactiveSinceDate = "01/01/25";
    WriteDataSet({Client(1), Client(2, true), Client(3)});
    // Each command opens the dialog with its defaults again, so the second list has to tick 110
    // anew. The colour line and the blank after it make the heading 5 lines long, giving 5 + 3 = 8
    // and 5 + 1 = 6 lines. With active clients only, the heading has 4 lines and Client002 is left
    // out: 4 + 2 = 6.
    Run(Lists("  tick 110\n") + R"robot(print "people list" dialog
lines 8
line 3 "3, 2, 0, 1, n, 009, A" "Blue = Not been since 01/01/25"
line 4 "3, 2, 0, 1, n, 000, A" " "
line 5 "5, 2, 0, 1, n, 000, A" "Client001 Al   (Puss) , ,  {}"
line 6 "5, 2, 0, 1, n, 009, A" "Client002 Al   (Puss) , ,  {}"
line 7 "5, 2, 0, 1, n, 000, A" "Client003 Al   (Puss) , ,  {}"
)robot" +
        Lists("  tick 110\n  untick 111\n") + R"robot(print "people list" dialog
lines 6
line 5 "5, 2, 0, 1, n, 009, A" "Client002 Al   (Puss) , ,  {}"
)robot" +
        Lists("") + R"robot(print "people list" dialog
lines 6
line 3 "3, 2, 0, 1, n, 000, A" " "
line 5 "5, 2, 0, 1, n, 000, A" "Client003 Al   (Puss) , ,  {}"
)robot");
}

// Unticking 111 alone leaves neither kind chosen. With 110 ticked the choice is valid, but this
// test sets no inactivity date, so the list is refused for that instead. Nothing is printed in
// either case.
TEST_F(ClientListsTest, PeopleListRefusals) {
    WriteDataSet({Client(1, true)});
    Run(Lists("  untick 111\n") +
        "message \"No choice enetred for active/inactive\" \"Untickd Box\"\n" +
        Lists("  tick 110\n  untick 111\n") +
        "message \"No date set for inactivity\" \"Missing Data\"\n");
}

// Each cat gives its own entry, so Jones appears three times and the list follows the cats' names,
// not the surnames. Unlike the people list, the cat list accepts inactive clients with no
// inactivity date set.
TEST_F(ClientListsTest, CatListInCatOrder) {
    ClientRecord jones = MakeClient("Jones", "Di", "JONES001");
    jones.catName = {"Zak", "Alfie", "Misty", "", "", ""};
    ClientRecord brown = MakeClient("Brown", "Ed", "BROWN001");
    brown.catName = {"Bob", "", "", "", "", ""};
    brown.inactive = 1;
    ClientRecord adams = MakeClient("Adams", "Cy", "ADAMS001");
    adams.catName = {"misty", "", "", "", "", ""};
    WriteDataSet({adams, brown, jones});
    // A client in the index without a record file gives no entry.
    ClientIndex index = DecodeClientIndex(Read("FIDEX.CTL"));
    ASSERT_TRUE(AppendClientEntry(index, "Ghost", "GHOST001"));
    // The changed index has to be written after WriteDataSet and before Run, so that the list
    // meets an entry with no record behind it.
    Write("FIDEX.CTL", EncodeClientIndex(index));

    // The 10 lines are 5 of heading and 5 cats, so Ghost adds none. In the entry for Misty, Alfie
    // keeps its comma because the next slot holds Misty.
    Run(Lists("  tick 101\n  tick 110\n") + R"robot(print "cat list" dialog
lines 10
line 5 "5, 2, 0, 1, n, 000, A" "Alfie, Zak,Misty   (Di Jones)  ,  ,  {}"
line 6 "5, 2, 0, 1, n, 009, A" "Bob,    (Ed Brown)  ,  ,  {}"
line 7 "5, 2, 0, 1, n, 000, A" "misty,    (Cy Adams)  ,  ,  {}"
line 8 "5, 2, 0, 1, n, 000, A" "Misty, Zak,Alfie,   (Di Jones)  ,  ,  {}"
line 9 "5, 2, 0, 1, n, 000, A" "Zak, Alfie,Misty   (Di Jones)  ,  ,  {}"
)robot");
}

TEST_F(ClientListsTest, CatListOnA5) {
    std::vector<ClientRecord> clients = Clients(11);
    for (ClientRecord& c : clients) {
        // The prefixes sort all the A cats before the B cats and these before the C cats,
        // whichever client they belong to, so the last entry is CClient011.
        c.catName = {"A" + c.surname, "B" + c.surname, "C" + c.surname, "", "", ""};
    }
    WriteDataSet(clients);
    const RobotResult r = Run(Lists("  tick 101\n") + R"robot(print "cat list" dialog
lines 34
line 4 "5, 2, 0, 1, n, 000, A" "AClient001, BClient001,CClient001   (Al Client001)  ,  ,  {}"
print "cat list" nodialog
lines 7
line 6 "5, 2, 0, 1, n, 000, A" "CClient011, AClient011,BClient011,   (Al Client011)  ,  ,  {}"
)robot");
    EXPECT_EQ(r.jobs.size(), 2u);
}

}  // namespace
}  // namespace pawlodge::testing
