#include "clients/client_stem.h"

#include "app/state/program.h"
#include "store/client_record.h"
#include "store/record_file.h"
#include "store/text_helpers.h"

namespace pawlodge {

namespace {

constexpr int kRandomTries = 2000;

bool FileNameCanHold(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
        return false;
    }
    return std::string_view("/\\:*?\"<>|").find(c) == std::string_view::npos;
}

}  // namespace

std::string FileSafeStemText(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (!FileNameCanHold(c)) {
            c = kStemReplacement;
        }
    }
    return out;
}

std::string MakeClientStem(const StemTaken& taken, Random& random, const Clock& clock,
                           std::string_view surname, std::string_view firstName) {
    std::string digits;
    for (std::size_t i = 0; i < kStemLength; ++i) {
        digits += static_cast<char>('0' + RandomUpTo(random, clock, 9));
    }
    std::string stem(surname.substr(0, 5));
    stem += firstName;
    if (stem.size() < kStemLength) {
        stem += digits;
    }
    stem = FileSafeStemText(stem.substr(0, kStemLength));
    // The random sequence feeds on its own results and may fall into a short
    // cycle; after enough tries the letter pairs are taken in order, and since
    // the index holds fewer clients than there are pairs one is always free.
    for (int tries = 0; taken(stem); ++tries) {
        if (tries < kRandomTries) {
            stem[6] = static_cast<char>('A' + RandomUpTo(random, clock, 25));
            stem[7] = static_cast<char>('A' + RandomUpTo(random, clock, 25));
            continue;
        }
        for (int pair = 0; pair < 26 * 26 && taken(stem); ++pair) {
            stem[6] = static_cast<char>('A' + pair / 26);
            stem[7] = static_cast<char>('A' + pair % 26);
        }
        break;
    }
    return stem;
}

std::string MakeClientStem(const ClientIndex& index, Random& random, const Clock& clock,
                           std::string_view surname, std::string_view firstName) {
    return MakeClientStem([&index](const std::string& stem) { return StemInUse(index, stem); },
                          random, clock, surname, firstName);
}

std::string MakeClientStem(Program& program, std::string_view surname, std::string_view firstName) {
    // A past client keeps its stem and its files: a new client named alike
    // must not take them over, nor the files of any other client on the disk.
    // Read as it is: registering a client makes no past index where none is.
    const ReadResult pastRead = ReadRecordFile(
        program.files, program.DataFile(kPastClientIndexFileName), PastClientIndex::kSize);
    const PastClientIndex past =
        pastRead.ok() ? DecodeClientIndex(pastRead.bytes) : PastClientIndex{};
    const StemTaken taken = [&program, &past](const std::string& stem) {
        return StemInUse(program.clientIndex, stem) || StemInUse(past, stem) ||
               program.files.FindFile(program.ClientFile(stem, kClientRecordExtension));
    };
    return MakeClientStem(taken, program.services.random, program.services.clock, surname,
                          firstName);
}

}  // namespace pawlodge
