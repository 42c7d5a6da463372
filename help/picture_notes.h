#pragma once
// Two of the main-screen pictures have a story: picture 9 and picture 10.
// "See Picture Notes" is offered only while one of them is shown.

namespace pawlodge {

inline constexpr int kPictureNoteDialogFirst = 72;   // the story of picture 9
inline constexpr int kPictureNoteDialogSecond = 73;  // the story of picture 10

// True for the pictures that have a note (9 and 10).
bool PictureHasNote(int picture);

// The resource id of the picture's note dialog, 0 when it has none.
int PictureNoteDialogId(int picture);

}  // namespace pawlodge
