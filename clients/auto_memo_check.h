#pragma once
// The auto memo that pops up for a client when an arrival sheet is made or an
// account is issued: the person keeps it (Leave) or deletes it.

namespace pawlodge {

struct Program;

// Dialog "An Auto Memo Exists!" (resource 63).
inline constexpr int kAutoMemoExistsDialog = 63;
inline constexpr int kAutoMemoExistsText = 101;
inline constexpr int kAutoMemoDelete = 1;
inline constexpr int kAutoMemoLeave = 2;

// For the current client (the record's stem): when it has a memo, shows it
// captioned "An Auto Memo exists for %s %s"; Delete removes the memo file,
// Leave keeps it. Does nothing when the client has no memo.
void CheckAutoMemo(Program& program);

}  // namespace pawlodge
