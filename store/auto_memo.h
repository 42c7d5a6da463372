#pragma once
// A client's auto memo (stem + ".ANT", 1001 bytes). No file means no memo.

#include <cstddef>
#include <string>
#include <string_view>

#include "store/record_file.h"
#include "ui/file_system.h"

namespace pawlodge {

inline constexpr std::string_view kAutoMemoExtension = "ANT";

struct AutoMemo {
    static constexpr std::size_t kSize = 1001;
    static constexpr std::size_t kTextSize = 1001;
    static constexpr std::size_t kTextLimit = 999;  // characters kept

    std::string text;  // may hold CR LF line breaks

    friend bool operator==(const AutoMemo&, const AutoMemo&) = default;
};

// The text (at most 999 characters) followed by zero bytes.
std::string EncodeAutoMemo(const AutoMemo& memo);
AutoMemo DecodeAutoMemo(std::string_view bytes);

// ok() tells whether the client has a memo.
Loaded<AutoMemo> LoadAutoMemo(const FileSystem& files, std::string_view dataDirectory,
                              std::string_view stem);
WriteResult SaveAutoMemo(FileSystem& files, std::string_view dataDirectory, std::string_view stem,
                         const AutoMemo& memo);
// Deletes the memo file; true when it was deleted.
bool DeleteAutoMemo(FileSystem& files, std::string_view dataDirectory, std::string_view stem);

}  // namespace pawlodge
