// The made-up data set reads back through the store as a full, sound
// register, the same every time; and the bubble sort the benchmarks time
// against gives exactly the order of SortClientIndex.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "bench/data_set_generator.h"
#include "bench/index_bubble_sort.h"
#include "store/account_records.h"
#include "store/client_record.h"
#include "store/data_folder.h"
#include "store/departed_cats.h"
#include "store/establishment.h"
#include "store/rate_table.h"
#include "tests/store/memory_file_system.h"

namespace pawlodge {
namespace {

// Keep the final slash: GenerateDataSet takes a folder text that ends with the separator, and the
// tests join it straight to file names, so "/data/" and "NESTAB.DAT" give "/data/NESTAB.DAT".
constexpr const char* kFolder = "/data/";

// Builds the default data set once and lets the tests share it. They only read the shared objects,
// so their order doesn't matter; a test that generates again must write to a file system of its
// own, as TheSameOptionsGiveTheSameBytes does.
class GeneratedDataSetTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        files_ = new testing::MemoryFileSystem;
        // Ownership passes from the smart pointer to the raw static one, so TearDownTestSuite has
        // to delete it. The collator must exist before the next line, which sorts with it.
        collator_ = MakeNameCollator().release();
        made_ = new GeneratedDataSet(GenerateDataSet(*files_, kFolder, *collator_));
    }
    static void TearDownTestSuite() {
        delete made_;
        delete collator_;
        delete files_;
    }

    static testing::MemoryFileSystem* files_;
    static Collator* collator_;
    static GeneratedDataSet* made_;
};

testing::MemoryFileSystem* GeneratedDataSetTest::files_ = nullptr;
Collator* GeneratedDataSetTest::collator_ = nullptr;
GeneratedDataSet* GeneratedDataSetTest::made_ = nullptr;

TEST_F(GeneratedDataSetTest, IndexHoldsAFullRegisterInSurnameOrder) {
    ASSERT_TRUE(made_->ok) << made_->error;
    // A stem with no file must fail to load; otherwise the ok() checks on real clients would prove
    // nothing.
    const Loaded<ClientRecord> none = LoadClientRecord(*files_, kFolder, "nosuchst");
    EXPECT_FALSE(none.ok());

    // Decoded from the stored bytes, not taken from the returned struct, so the comparison below
    // ties the written file to what GenerateDataSet reports.
    const ReadResult read = files_->ReadFile(DataPath(kFolder, kClientIndexFileName), SIZE_MAX);
    ASSERT_TRUE(read.ok());
    const ClientIndex index = DecodeClientIndex(read.bytes);
    EXPECT_EQ(index, made_->index);
    EXPECT_EQ(index.count, ClientIndex::kCapacity);
    // Entries count from 1, so the last pair compared is 598 and 599. Equal surnames pass.
    for (int p = 1; p < index.count; ++p) {
        EXPECT_LE(collator_->Compare(index.entries[p].surname, index.entries[p + 1].surname), 0)
            << p;
    }
    // The registration order holds the same clients, not in surname order.
    ClientIndex registered = made_->registrationOrder;
    EXPECT_NE(registered, index);
    // Sorting changes only the order, so a match here also needs clients of one surname to stand
    // in the same order in both indexes.
    SortClientIndex(registered, *collator_);
    EXPECT_EQ(registered, index);

    std::map<std::string, int> surnames;
    std::set<std::string> stems;
    for (int p = 1; p <= index.count; ++p) {
        ++surnames[index.entries[p].surname];
        EXPECT_TRUE(IsSafeStem(index.entries[p].stem)) << index.entries[p].stem;
        EXPECT_EQ(index.entries[p].stem.size(), 8u);
        stems.insert(index.entries[p].stem);
    }
    EXPECT_EQ(stems.size(), 599u) << "stems are unique";
    // The surname list has 159 entries, so an even spread of 599 clients would put fewer than four
    // on each. Passing twelve needs an uneven draw.
    EXPECT_GT(std::max_element(surnames.begin(), surnames.end(),
                               [](const auto& a, const auto& b) { return a.second < b.second; })
                  ->second,
              12)
        << "a name search meets more than twelve clients of one surname";
}

TEST_F(GeneratedDataSetTest, EveryClientHasSixNamedCatsAndTenAccountsOverTwoYears) {
    // Must stay the options the fixture generates with, because `today` sets the date limits
    // below.
    const DataSetOptions options;
    std::set<std::string> catNames;
    std::int32_t highestNumber = 0;
    int unordered = 0;
    for (int p = 1; p <= made_->index.count; ++p) {
        const std::string& stem = made_->index.entries[p].stem;
        const Loaded<ClientRecord> client = LoadClientRecord(*files_, kFolder, stem);
        ASSERT_TRUE(client.ok()) << stem;
        EXPECT_EQ(client.record.stem, stem);
        EXPECT_EQ(client.record.surname, made_->index.entries[p].surname);
        EXPECT_EQ(CatCount(client.record), 6) << stem;
        catNames.insert(client.record.catName.begin(), client.record.catName.end());

        const Loaded<AccountFile> accounts = LoadAccountFile(*files_, kFolder, stem);
        ASSERT_TRUE(accounts.ok()) << stem;
        const auto& slots = accounts.record.slots;
        // Adds 1 for a file in which some account number is lower than the one in the slot before
        // it.
        unordered += std::is_sorted(slots.begin(), slots.end(),
                                    [](const AccountRecord& a, const AccountRecord& b) {
                                        return a.accountNumber < b.accountNumber;
                                    })
                         ? 0
                         : 1;
        for (const AccountRecord& account : accounts.record.slots) {
            EXPECT_NE(account.accountNumber, 0) << stem;
            // 740 days is two years of 365 days and ten days' slack, since the newest account
            // already lies a few days before `today`.
            EXPECT_GT(account.savedAt, options.today - 740 * 86400) << stem;
            EXPECT_LT(account.savedAt, options.today) << stem;
            EXPECT_GT(account.finalBalance, 0.0f) << stem;
            highestNumber = std::max(highestNumber, account.accountNumber);
        }
        // Slot 9 is the last of the ten. This holds for the unordered files too: their numbers are
        // out of order, but lastIn still follows the last slot.
        EXPECT_EQ(client.record.lastIn, accounts.record.slots[9].arrivalDate);
        EXPECT_TRUE(LoadCurrentStay(*files_, kFolder, stem).ok()) << stem;
    }
    EXPECT_EQ(made_->index.lastAccountNumber, highestNumber);
    // Numbers run on from 1000, ten for each of 639 clients, which gives 7390. The loop sees
    // active clients only, yet the sum counts the past ones, so the highest number must belong to
    // an active client.
    EXPECT_EQ(highestNumber, 1000 + 10 * (599 + 40));
    // One client in 25 out of 599 is about 24, well inside both limits.
    EXPECT_GT(unordered, 10) << "the shutdown tidy has files to put in order";
    EXPECT_LT(unordered, 60);
    EXPECT_EQ(static_cast<int>(catNames.size()), made_->distinctCatNames);
    // The fixed list has 176 cat names, so passing 200 needs names made up beyond it.
    EXPECT_GT(made_->distinctCatNames, 200) << "names are varied";
    EXPECT_LE(made_->distinctCatNames, 600) << "the name tally holds them all";
    EXPECT_EQ(made_->catNames, 599 * 6);
}

TEST_F(GeneratedDataSetTest, NotesMemosDepartedCatsAndPastClientsAreThere) {
    std::map<std::string, int> byExtension;
    for (const std::string& name : made_->fileNames) {
        // Takes the text after the last dot. A name without a dot would be counted whole, because
        // npos + 1 is 0.
        ++byExtension[name.substr(name.rfind('.') + 1)];
    }
    // The floors sit below the default rates: one in 2, 6, 4 and 20 of 599 clients is about 299,
    // 99, 149 and 29.
    EXPECT_GT(byExtension["NTS"], 200);
    EXPECT_GT(byExtension["ANT"], 50);
    EXPECT_GT(byExtension["XC2"], 100);
    EXPECT_GT(byExtension["XCT"], 10);
    EXPECT_EQ(byExtension["DAT"], 599 + 40 + 1);  // and NESTAB.DAT
    for (const std::string& name : made_->fileNames) {
        // at() throws for a listed name that was never stored, where [] could add an empty file
        // and hide the gap.
        const std::string& bytes = files_->files.at(kFolder + name);
        const std::string extension = name.substr(name.rfind('.') + 1);
        if (extension == "XC2") {
            EXPECT_EQ(bytes.size(), DepartedCatFile::kSize);
            EXPECT_FALSE(DecodeDepartedCatFile(bytes).slots[9].catName.empty()) << name;
        } else if (extension == "XCT") {
            EXPECT_EQ(bytes.size() % CatNoteRecord::kSize, 0u);
        } else if (extension == "NTS") {
            // Needs at least two bytes: on a shorter file the start position wraps round and
            // substr throws, which also fails the test.
            EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
        }
    }

    const PastClientIndex past = LoadPastClientIndex(*files_, kFolder);
    EXPECT_EQ(past.count, 40);
    for (int p = 1; p <= past.count; ++p) {
        // A past client's stem must not be taken by an active one, or the two would share file
        // names in the folder.
        EXPECT_FALSE(StemInUse(made_->index, past.entries[p].stem));
        EXPECT_TRUE(LoadClientRecord(*files_, kFolder, past.entries[p].stem).ok());
    }

    const Loaded<RateTable> rates = LoadRateTable(*files_, kFolder);
    ASSERT_TRUE(rates.ok());
    EXPECT_EQ(rates.record.currency, kCurrencySterling);
    EXPECT_TRUE(LoadEstablishmentRecord(*files_, kFolder).ok());
    EXPECT_TRUE(LoadEstablishmentExtra(*files_, kFolder).ok());
    EXPECT_TRUE(LoadEuroRate(*files_, kFolder).ok());
}

TEST_F(GeneratedDataSetTest, TheSameOptionsGiveTheSameBytes) {
    testing::MemoryFileSystem again;
    const GeneratedDataSet second = GenerateDataSet(again, kFolder, *collator_);
    // Compares the whole stores, so a missing or extra file fails as well as a changed byte.
    EXPECT_EQ(again.files, files_->files);
    EXPECT_EQ(second.totalBytes, made_->totalBytes);

    testing::MemoryFileSystem other;
    DataSetOptions options;
    options.seed = 7;
    options.clients = 20;
    options.pastClients = 0;
    const GeneratedDataSet small = GenerateDataSet(other, kFolder, *collator_, options);
    EXPECT_EQ(small.index.count, 20);
    EXPECT_NE(small.index.entries[1], made_->index.entries[1]);
}

// Names that sort apart only by case or punctuation, and equal names whose
// order must be kept.
TEST(IndexBubbleSortTest, GivesTheOrderOfSortClientIndex) {
    const auto collator = MakeNameCollator();
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> entries;  // surname, stem
    };
    const std::vector<Case> cases = {
        {"empty", {}},
        {"one", {{"Smith", "SMITH001"}}},
        {"equal surnames keep their order",
         {{"Smith", "SMITH003"},
          {"Jones", "JONES001"},
          {"Smith", "SMITH001"},
          {"Smith", "SMITH002"}}},
        {"case and punctuation",
         {{"smith", "S1"},
          {"O'Neil", "O1"},
          {"Smith", "S2"},
          {"Oneil", "O2"},
          {"Lee-Jones", "L1"},
          {"Leeds", "L2"},
          {"M\xFC"
           "ller",
           "M1"},
          {"Muller", "M2"},
          {"", "E1"}}},
        {"reversed", {{"Young", "Y"}, {"White", "W"}, {"Brown", "B"}, {"Adams", "A"}}},
        {"in order already",
         {{"Adams", "A"}, {"brown", "B1"}, {"Brown", "B2"}, {"Brown", "B3"}, {"Young", "Y"}}},
        {"one out of order at the end",
         {{"Adams", "A"}, {"Brown", "B1"}, {"Young", "Y"}, {"Brown", "B2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClientIndex index;
        for (const auto& [surname, stem] : c.entries) {
            ASSERT_TRUE(AppendClientEntry(index, surname, stem));
        }
        // Both sorts start from their own copy of the unsorted index, so neither sees the other's
        // result.
        ClientIndex stable = index;
        ClientIndex bubble = index;
        SortClientIndex(stable, *collator);
        BubbleSortClientIndex(bubble, *collator);
        // The stems show how ties were settled: in the equal surnames case the order is JONES001,
        // SMITH003, SMITH001, SMITH002.
        EXPECT_EQ(stable, bubble);
    }
}

}  // namespace
}  // namespace pawlodge
