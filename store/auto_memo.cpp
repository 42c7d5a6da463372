// The byte layout of the auto memo file (".ANT"), its codec and its file.

#include "store/auto_memo.h"
#include "store/byte_codec.h"

namespace pawlodge {

namespace {

constexpr std::size_t kTextAt = 0;
// The text field as written: at most kTextLimit characters and a terminator.
constexpr std::size_t kWrittenTextSize = AutoMemo::kTextLimit + 1;
// The written text needs 999 + 1 = 1000 bytes of the 1001-byte field, so the last byte of the
// record keeps the zero that the writer's image starts with.
static_assert(kWrittenTextSize <= AutoMemo::kTextSize);
static_assert(AutoMemo::kSize == kTextAt + AutoMemo::kTextSize);

}  // namespace

std::string EncodeAutoMemo(const AutoMemo& memo) {
    ByteWriter w(AutoMemo::kSize);
    // A longer text is cut to 999 characters without any report, and a NUL inside the text ends it
    // early.
    w.Text(kTextAt, kWrittenTextSize, memo.text);
    return std::move(w).bytes();
}

AutoMemo DecodeAutoMemo(std::string_view bytes) {
    // Bytes beyond 1001 are ignored. A shorter input is fine, since the reader stops at the end of
    // what it was given, and an empty one leaves the text empty.
    const ByteReader in(bytes.substr(0, AutoMemo::kSize));
    AutoMemo memo;
    // Reads the whole field, not just the 1000 bytes that are written, so a memo with no NUL
    // yields up to 1001 characters; encoding it again cuts it to 999.
    in.Text(kTextAt, AutoMemo::kTextSize, memo.text);
    return memo;
}

Loaded<AutoMemo> LoadAutoMemo(const FileSystem& files, std::string_view dataDirectory,
                              std::string_view stem) {
    return LoadedFrom<AutoMemo>(
        ReadClientFile(files, dataDirectory, stem, kAutoMemoExtension, AutoMemo::kSize),
        DecodeAutoMemo);
}

WriteResult SaveAutoMemo(FileSystem& files, std::string_view dataDirectory, std::string_view stem,
                         const AutoMemo& memo) {
    return WriteClientFile(files, dataDirectory, stem, kAutoMemoExtension, EncodeAutoMemo(memo));
}

bool DeleteAutoMemo(FileSystem& files, std::string_view dataDirectory, std::string_view stem) {
    const std::string path = ClientFilePath(dataDirectory, stem, kAutoMemoExtension);
    // An empty path is never passed on to DeleteFile; the result is then false.
    return !path.empty() && files.DeleteFile(path);
}

}  // namespace pawlodge
