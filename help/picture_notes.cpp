/*
 * Maps a picture number to its note dialog; PictureHasNote asks the same switch, so the two cannot
 * disagree.
 */
#include "help/picture_notes.h"

namespace pawlodge {

bool PictureHasNote(int picture) {
    return PictureNoteDialogId(picture) != 0;
}

int PictureNoteDialogId(int picture) {
    switch (picture) {
        case 9:
            return kPictureNoteDialogFirst;
        case 10:
            return kPictureNoteDialogSecond;
        default:
            return 0;
    }
}

}  // namespace pawlodge
