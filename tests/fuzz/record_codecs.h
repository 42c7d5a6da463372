#pragma once
// Every record file's codec by name, as one table: the fuzz targets and the
// damaged-file tests feed any bytes through each decoder and write the record
// back.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "store/account_records.h"
#include "store/auto_memo.h"
#include "store/client_index.h"
#include "store/client_record.h"
#include "store/departed_cats.h"
#include "store/establishment.h"
#include "store/rate_table.h"

namespace pawlodge::fuzz {

struct RecordCodec {
    std::string_view name;
    // The size of the record's file; 0 for a file of any number of records.
    std::size_t size;
    // The record decoded from the bytes and encoded again.
    std::string (*rewrite)(std::string_view bytes);
};

template <typename Record, Record (*Decode)(std::string_view), std::string (*Encode)(const Record&)>
std::string Rewrite(std::string_view bytes) {
    return Encode(Decode(bytes));
}

inline std::string RewriteCatNotes(std::string_view bytes) {
    std::string out;
    for (const CatNoteRecord& note : DecodeCatNotes(bytes)) {
        out += EncodeCatNoteRecord(note);
    }
    return out;
}

inline constexpr std::array<RecordCodec, 14> kRecordCodecs = {{
    {"client_record", ClientRecord::kSize,
     Rewrite<ClientRecord, DecodeClientRecord, EncodeClientRecord>},
    {"client_index", ClientIndex::kSize,
     Rewrite<ClientIndex, DecodeClientIndex, EncodeClientIndex>},
    {"account_record", AccountRecord::kSize,
     Rewrite<AccountRecord, DecodeAccountRecord, EncodeAccountRecord>},
    {"account_file", AccountFile::kSize,
     Rewrite<AccountFile, DecodeAccountFile, EncodeAccountFile>},
    {"current_stay", CurrentStay::kSize,
     Rewrite<CurrentStay, DecodeCurrentStay, EncodeCurrentStay>},
    {"auto_memo", AutoMemo::kSize, Rewrite<AutoMemo, DecodeAutoMemo, EncodeAutoMemo>},
    {"departed_cat", DepartedCat::kSize,
     Rewrite<DepartedCat, DecodeDepartedCat, EncodeDepartedCat>},
    {"departed_cat_file", DepartedCatFile::kSize,
     Rewrite<DepartedCatFile, DecodeDepartedCatFile, EncodeDepartedCatFile>},
    {"cat_note_record", CatNoteRecord::kSize,
     Rewrite<CatNoteRecord, DecodeCatNoteRecord, EncodeCatNoteRecord>},
    {"cat_notes", 0, RewriteCatNotes},
    {"establishment_record", EstablishmentRecord::kSize,
     Rewrite<EstablishmentRecord, DecodeEstablishmentRecord, EncodeEstablishmentRecord>},
    {"establishment_extra", EstablishmentExtra::kSize,
     Rewrite<EstablishmentExtra, DecodeEstablishmentExtra, EncodeEstablishmentExtra>},
    {"euro_rate", EuroRate::kSize, Rewrite<EuroRate, DecodeEuroRate, EncodeEuroRate>},
    {"rate_table", RateTable::kSize, Rewrite<RateTable, DecodeRateTable, EncodeRateTable>},
}};

// What must hold for any input: the record written back has the file's size,
// and reading and writing it once more changes nothing (every field was cut
// to what it holds the first time). Returns what failed, or "".
inline std::string CheckRewrite(const RecordCodec& codec, std::string_view bytes) {
    const std::string once = codec.rewrite(bytes);
    // A file of cat notes keeps every whole record it held.
    const std::size_t size =
        codec.size != 0 ? codec.size : bytes.size() / CatNoteRecord::kSize * CatNoteRecord::kSize;
    if (once.size() != size) {
        return "written back with " + std::to_string(once.size()) + " bytes";
    }
    if (codec.rewrite(once) != once) {
        return "a second rewrite changed the record";
    }
    return "";
}

}  // namespace pawlodge::fuzz
