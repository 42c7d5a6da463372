// The fields the scans read straight from the bytes agree with the store's
// codecs, for whole files and for files cut short anywhere.
#include <gtest/gtest.h>

#include <vector>

#include "reports/record_fields.h"
#include "store/account_records.h"
#include "store/client_record.h"

namespace pawlodge {
namespace {

namespace f = record_fields;

// Checks that reading single fields out of stored bytes gives what a full decode gives. A filled
// record or account file is encoded, the bytes are cut at many lengths, and both ways of reading
// run on the same piece, so the decoder supplies the expected value even where fields are missing.
// The last test gives short hand-made strings to the text and integer readers to pin down what
// they return at the end of the data.
ClientRecord FullClient() {
    ClientRecord r;
    r.stem = "SMIT0001";
    r.style = "Mrs";
    r.firstName = "Josephine Annabel";
    r.address = {"1 High Street", "Lower Wallop", "Hampshire", "SO20 6AA"};
    r.telephone = "01234 567890";
    r.surname = "Smith-Featherstonehaugh";
    r.catName = {"Tiddles", "Bob", "", "Maximilian", "Sox", "Kit"};
    r.catBreed = {"Moggy", "", "", "", "", "Siamese"};
    r.visitOut = "05/02/08";
    r.lastIn = "01/02/08";
    r.lastOut = "05/02/08";
    r.notes = {"#R# bites", "likes the sun", "", ""};
    r.email = "jo.smith@example.com";
    r.mobile = "07700 900123::";
    r.catBirthYear = {2003, 2001, 0, 0, 0, 0};
    r.inactive = 1;
    r.firstRegistered = 1205150400;
    return r;
}

// Telephone, notes, mobile, breeds and the other dates are filled in the record but not compared
// here. The text in `what` goes into each failure, so a mismatch tells at which cut it arose.
void ExpectClientFields(std::string_view bytes, const ClientRecord& r, const std::string& what) {
    EXPECT_EQ(f::Style(bytes), r.style) << what;
    EXPECT_EQ(f::FirstName(bytes), r.firstName) << what;
    for (int line = 0; line < kAddressLines; ++line) {
        EXPECT_EQ(f::AddressLine(bytes, line), r.address[line]) << what << " line " << line;
    }
    EXPECT_EQ(f::Surname(bytes), r.surname) << what;
    for (int slot = 0; slot < kCatSlots; ++slot) {
        EXPECT_EQ(f::CatName(bytes, slot), r.catName[slot]) << what << " cat " << slot;
    }
    EXPECT_EQ(f::LastIn(bytes), r.lastIn) << what;
    EXPECT_EQ(f::Email(bytes), r.email) << what;
    EXPECT_EQ(f::Inactive(bytes), r.inactive) << what;
}

TEST(RecordFields, ClientRecordFieldsAsTheCodecHasThem) {
    const std::string bytes = EncodeClientRecord(FullClient());
    ExpectClientFields(bytes, FullClient(), "whole record");
    for (std::size_t cut = 0; cut <= bytes.size(); cut += 7) {
        const std::string shorter = bytes.substr(0, cut);
        // The expected values come from decoding the same cut bytes, not from FullClient, because
        // a field past the cut no longer has its full value. The first cut is 0, so empty input is
        // covered too.
        ExpectClientFields(shorter, DecodeClientRecord(shorter), "cut at " + std::to_string(cut));
    }
}

TEST(RecordFields, AccountSlotsAsTheCodecHasThem) {
    AccountFile file;
    for (int s = 0; s < AccountFile::kSlots; ++s) {
        AccountRecord& a = file.slots[s];
        // The values compared differ by slot, so a reader landing in the wrong slot is caught:
        // slot 2 gets a balance of 37.5 and a savedAt two days after slot 0.
        a.accountNumber = 100 + s;
        a.arrivalDate = "0" + std::to_string(s) + "/03/08";
        a.departureDate = "1" + std::to_string(s) + "/03/08";
        a.finalBalance = 12.5f * static_cast<float>(s + 1);
        a.creditAmount = 3.0f;
        a.savedAt = 1205150400 + s * 86400;
        a.extrasText = "Medication";
    }
    const std::string bytes = EncodeAccountFile(file);
    std::vector<std::size_t> cuts;
    for (std::size_t cut = 0; cut < bytes.size(); cut += 13) {
        cuts.push_back(cut);
    }
    // Steps of 13 need not land on the full length, so the loop stops before it and the whole file
    // is added once here.
    cuts.push_back(bytes.size());
    for (const std::size_t cut : cuts) {
        const std::string shorter = bytes.substr(0, cut);
        const AccountFile decoded = DecodeAccountFile(shorter);
        for (int s = 0; s < AccountFile::kSlots; ++s) {
            const f::AccountFields fields = f::AccountSlot(shorter, s);
            const AccountRecord& a = decoded.slots[s];
            EXPECT_EQ(fields.savedAt, a.savedAt) << cut << " slot " << s;
            EXPECT_EQ(fields.finalBalance, a.finalBalance) << cut << " slot " << s;
            EXPECT_EQ(fields.arrivalDate, a.arrivalDate) << cut << " slot " << s;
            EXPECT_EQ(fields.departureDate, a.departureDate) << cut << " slot " << s;
        }
    }
}

// A text filling its whole field without a NUL reads as the whole field.
TEST(RecordFields, TextWithoutTerminator) {
    const std::string bytes = "abcdefgh";
    EXPECT_EQ(f::Text(bytes, 2, 4), "cdef");
    // Only two of the four bytes asked for exist, so the text ends where the data ends.
    EXPECT_EQ(f::Text(bytes, 6, 4), "gh");
    EXPECT_EQ(f::Text(bytes, 8, 4), "");
    // The low byte comes first and the two missing upper bytes count as zero, giving 513.
    EXPECT_EQ(f::Int32(std::string("\x01\x02", 2), 0), 0x0201);
}

}  // namespace
}  // namespace pawlodge
