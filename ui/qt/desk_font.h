#pragma once
// The face of the program's windows and dialogs.

namespace pawlodge {

// Sets the application's font to a sans face with the proportions of the
// faces the dialog layouts were drawn for (Arial's metrics), when it is
// installed; otherwise the platform's font stays. Call once the
// QApplication exists, before the first window is made.
void UseDeskFont();

}  // namespace pawlodge
