#pragma once
// Dialog templates of every kind of control, for the tests of the builder
// and the desk (the program's own templates are tested as they stand).

#include "resources/dialogs.h"
#include "ui/dialog_template.h"

namespace pawlodge::testing {

// Ids of the sample form's controls.
enum SampleId {
    kIntro = 101,
    kNameLabel = 102,
    kName = 103,
    kShortLabel = 104,
    kShort = 105,
    kNotes = 106,
    kTicked = 107,
    kRadioA1 = 110,
    kRadioA2 = 111,
    kRadioB1 = 112,
    kRadioB2 = 113,
    kList = 120,
    kHidden = 121,
    kDisabled = 122,
    kShown = 123,
    kReadOnly = 124,
    kApply = 130,
};

inline DialogTemplate SampleForm() {
    DialogTemplate d;
    d.id = 9001;
    d.title = "Sample \x80 Form";  // a euro sign in Windows-1252
    d.controls = {
        Label(kIntro,
              "As this is the first time you have used this program, I need to know the name of "
              "the Directory (folder) in which you wish to keep all your data.",
              0, 0, 4),
        Label(kNameLabel, "&Name", 1, 0),
        Edit(kName, 10, 1, 1, 3),
        Label(kShortLabel, "Cats && Dogs", 2, 0),
        Edit(kShort, 3, 2, 1),
        Memo(kNotes, 12, 3, 0, 2, 4),
        Check(kTicked, "Tick me", 5, 0, 2),
        Radio(kRadioA1, "A one", 1, 6, 0),
        Radio(kRadioA2, "A two", 1, 6, 1),
        Radio(kRadioB1, "B one", 2, 7, 0),
        Radio(kRadioB2, "B two", 2, 7, 1),
        List(kList, 8, 0, 3, 4, {40, 90}),
        Label(kHidden, "hidden", 11, 0),
        Button(kDisabled, "Disabled", 11, 1),
        Edit(kReadOnly, 0, 11, 2),
        Button(kApply, "&Apply", 12, 0),
        Button(1, "OK", 12, 2),
        Button(2, "Cancel", 12, 3),
    };
    d.controls[12].visible = false;
    d.controls[13].enabled = false;
    d.controls[14].readOnly = true;
    d.controls[14].text = "read only";
    return d;
}

}  // namespace pawlodge::testing
