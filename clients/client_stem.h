#pragma once
// The file stem of a new client: eight characters from the surname and first
// name that name every file of the client, used by no other client.

#include <functional>
#include <string>
#include <string_view>

#include "store/client_index.h"
#include "ui/clock.h"
#include "ui/random.h"

namespace pawlodge {

struct Program;

inline constexpr std::size_t kStemLength = 8;

// The character that stands in a stem for one that cannot be part of a file
// name on common systems.
inline constexpr char kStemReplacement = '_';

// `text` with every character that cannot stand in a file name here or on
// other common systems ('/', '\', ':', '*', '?', '"', '<', '>', '|' and the
// control characters) replaced by '_', so a typed name can never lead out of
// the data folder or act as a wildcard. Every other character is kept.
std::string FileSafeStemText(std::string_view text);

// The stem of a new client: the first five characters of the surname (all of
// it when shorter) followed by the first name, filled up with eight random
// digits when shorter than eight characters, cut to eight; while the active
// index already has that stem (exact comparison), its 7th and 8th characters
// become two random capital letters. Characters a file name cannot hold
// become '_' (FileSafeStemText). The random digits are drawn first, always.
std::string MakeClientStem(const ClientIndex& index, Random& random, const Clock& clock,
                           std::string_view surname, std::string_view firstName);

// Whether a stem is already taken.
using StemTaken = std::function<bool(const std::string&)>;

// The same with any test of a stem being taken in place of the index.
std::string MakeClientStem(const StemTaken& taken, Random& random, const Clock& clock,
                           std::string_view surname, std::string_view firstName);

// The same on the program's random source, with a stem taken when the active
// index has it, the past clients' index has it, or a client record file of
// that name (in any letter case) is in the data folder.
std::string MakeClientStem(Program& program, std::string_view surname, std::string_view firstName);

}  // namespace pawlodge
