#pragma once
// "Set AutoMemo": the memo a client's arrival sheets and accounts pop up.

namespace pawlodge {

struct Program;

// Dialog "Auto Memo" (resource 62).
inline constexpr int kAutoMemoDialog = 62;
inline constexpr int kAutoMemoBox = 102;
inline constexpr int kAutoMemoSave = 1;

// After the client is picked: the memo of the current record's stem, filled
// with the memo already set; Save writes the box (an empty box too: the memo
// then exists with no text), Cancel writes nothing.
void EditAutoMemo(Program& program);

}  // namespace pawlodge
